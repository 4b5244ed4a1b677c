#pragma once
// What a puzzle controller answers for ViewManager::CheckClickUI: is the current touch over the
// interface of this canvas? GameLogic and ShipGameLogic register themselves with ViewManager
// while they exist.
class Canvas;

class IClickedUIChecker {
public:
    virtual ~IClickedUIChecker() = default;
    virtual bool CheckClickedUI(Canvas& canvas) = 0;
};
