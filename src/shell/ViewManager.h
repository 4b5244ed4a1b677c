#pragma once
// ViewManager: static bookkeeping of the views stacked on the scene's "Canvas": the sorting
// order each one draws at (steps of 10) and whether the current touch is over an open view,
// which the puzzle controllers ask before they treat a touch as a move.
// The component exists only to live on the persistent "ViewManager" object; all state is
// static, kept in one place and cleared by ClearInfo / Reset. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <string>
#include <vector>

class Canvas;
class GameObject;
class IClickedUIChecker;

class ViewManager : public Component {
public:
    static int GetNextCanvasLayer();
    static int GetCurCanvasLayer();
    // Builds the view template at `path` under the scene object "Canvas" and gives it its layer
    // (-1: the next step of 10, or 10 above the highest open view when that step is still held
    // by an open view). Null when the template cannot be loaded.
    static GameObject* LoadViewObj(const std::string& path, int customLayer = -1);
    static void SetCanvasLayer(GameObject* view, int customLayer);
    // Forgets the view's canvas, destroys the view, and lowers the layer counter by 10 (also for
    // a view opened with an explicit layer).
    static void CloseView(GameObject* view);
    // Called right before scene loads that go through the start flow or a start button.
    static void ClearInfo();
    static bool CheckClickUI();

    // The puzzle controllers register while they exist.
    static void SetMainModeChecker(IClickedUIChecker* checker);
    static void SetShipModeChecker(IClickedUIChecker* checker);
    static const std::vector<Handle<Canvas>>& OpenedCanvases();
    // Back to the state of a fresh start (tests).
    static void Reset();

    const char* TypeName() const override { return "ViewManager"; }
};
