/*
 * Loads views under the scene's canvas, gives each a sorting order and keeps a list of the open
 * canvases. A load runs through SetCanvasLayer, which records the canvas and picks its order from
 * a shared counter unless the caller names one. CloseView takes the canvas off the list and steps
 * the counter back. CheckClickUI walks the same list to ask the registered checker about a touch.
 */
#include "shell/ViewManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "shell/ClickedUIChecker.h"

#include <algorithm>

namespace {
struct State {
    int curCanvasLayer = 0;
    std::vector<Handle<Canvas>> opendViewCanvas;
    IClickedUIChecker* mainMode = nullptr;
    IClickedUIChecker* shipMode = nullptr;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

int ViewManager::GetNextCanvasLayer() {
    // The counter is raised before it is returned, so the first layer after a clear is 10.
    return S().curCanvasLayer += 10;
}

int ViewManager::GetCurCanvasLayer() {
    return S().curCanvasLayer;
}

GameObject* ViewManager::LoadViewObj(const std::string& path, int customLayer) {
    GameObject* root = GameObject::Find("Canvas");
    if (!root)
        Log::Warning("ViewManager: no \"Canvas\" in the scene; {} opens at the top level", path);
    GameObject* view = Resources::Instantiate(path, root);
    if (!view) return nullptr;  // the loader has said why
    SetCanvasLayer(view, customLayer);
    view->SetAsLastSibling();
    return view;
}

void ViewManager::SetCanvasLayer(GameObject* view, int customLayer) {
    if (!view) return;
    Canvas* canvas = view->GetComponent<Canvas>();
    if (!canvas) {
        // A view template without its own canvas would otherwise draw at its parent's order.
        Log::Warning("ViewManager: {} has no Canvas; adding one", view->Path());
        canvas = &view->AddComponent<Canvas>();
    }
    auto& opened = S().opendViewCanvas;
    // Setting the layer of a view twice must not list its canvas twice.
    if (std::find(opened.begin(), opened.end(), canvas) == opened.end())
        opened.emplace_back(canvas);
    canvas->overrideSorting = true;
    // -1 asks for an automatic layer, so it cannot be used as a real sorting order.
    if (customLayer == -1) {
        customLayer = GetNextCanvasLayer();
        // Views closed out of order leave the counter below a view still open; two views at one
        // layer would draw in no defined order, so the new one goes above every open view.
        int highest = customLayer - 10;
        bool taken = false;
        for (const Handle<Canvas>& other : opened) {
            const Canvas* c = other.Get();
            if (!c || c == canvas) continue;
            taken = taken || c->sortingOrder == customLayer;
            highest = std::max(highest, c->sortingOrder);
        }
        // Example: A is at 10 and B at 20. Closing A lowers the counter to 10, so the next view is
        // offered 20, which B holds; highest is 20 and the new view gets 30. The counter itself
        // stays at 20.
        if (taken) customLayer = highest + 10;
    }
    canvas->sortingOrder = customLayer;
}

void ViewManager::CloseView(GameObject* view) {
    if (!view) return;
    if (Canvas* canvas = view->GetComponent<Canvas>()) {
        auto& opened = S().opendViewCanvas;
        opened.erase(std::remove(opened.begin(), opened.end(), canvas), opened.end());
    }
    GameObject::Destroy(view);
    S().curCanvasLayer -= 10;
}

void ViewManager::ClearInfo() {
    // Only the bookkeeping is cleared: no view is destroyed and the registered checkers stay,
    // unlike in Reset.
    S().curCanvasLayer = 0;
    S().opendViewCanvas.clear();
}

bool ViewManager::CheckClickUI() {
    const State& s = S();
    // The main mode checker wins when both are set; with neither, no touch counts as being on a
    // view.
    IClickedUIChecker* checker = s.mainMode ? s.mainMode : s.shipMode;
    if (!checker) return false;
    // Copy: a checker may open or close views.
    const std::vector<Handle<Canvas>> opened = s.opendViewCanvas;
    for (const Handle<Canvas>& handle : opened) {
        Canvas* canvas = handle.Get();
        if (canvas && checker->CheckClickedUI(*canvas)) return true;
    }
    return false;
}

// The pointer is kept without ownership, so the owner must pass null here before its checker is
// destroyed.
void ViewManager::SetMainModeChecker(IClickedUIChecker* checker) {
    S().mainMode = checker;
}
void ViewManager::SetShipModeChecker(IClickedUIChecker* checker) {
    S().shipMode = checker;
}
const std::vector<Handle<Canvas>>& ViewManager::OpenedCanvases() {
    return S().opendViewCanvas;
}
[[maybe_unused]] const bool joinedViewManager =
    StaticState::Join("ViewManager", &ViewManager::Reset);

void ViewManager::Reset() {
    S() = State{};
}
