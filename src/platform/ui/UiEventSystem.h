#pragma once
// UiEventSystem: turns the first touch into interface events once per frame (see
// PointerHandlers.h for who receives what). Root canvases run it from their Update, so it runs
// whenever an interface exists, at most once per frame. A drag begins once the touch has moved
// kDragThreshold pixels from where it began. Objects destroyed mid-touch are dropped safely.
// State is static; Reset clears it (tests, engine restarts). Main thread only.
#include <glm/glm.hpp>

class GameObject;

class UiEventSystem {
public:
    static constexpr float kDragThreshold = 10;

    static void ProcessFrame();
    static void Reset();
    // The object that took the current press (null when no touch is down on the interface).
    static GameObject* PressedObject();
};
