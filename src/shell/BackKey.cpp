#include "shell/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
struct Candidate {
    int order;
    size_t opened;  // later-opened views win a tie in drawing order, as they draw on top
    GameObject* view;
};
}  // namespace

bool BackKey::Press() {
    std::vector<Candidate> views;
    const auto& opened = ViewManager::OpenedCanvases();
    for (size_t i = 0; i < opened.size(); ++i) {
        Canvas* canvas = opened[i].Get();
        if (!canvas) continue;
        GameObject& view = canvas->gameObject();
        if (view.IsDestroying() || !view.ActiveInHierarchy()) continue;
        views.push_back({canvas->EffectiveSortingOrder(), i, &view});
    }
    std::sort(views.begin(), views.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.opened > b.opened;
    });
    // Handles: a handler may close views further down the list.
    std::vector<Handle<GameObject>> order;
    for (const Candidate& c : views) order.emplace_back(c.view);
    for (const Handle<GameObject>& h : order) {
        GameObject* view = h.Get();
        if (!view || view->IsDestroying()) continue;
        const std::string name = view->Name();  // the handler may destroy the view
        for (IBackHandler* handler : view->GetComponents<IBackHandler>()) {
            if (handler->OnBack()) {
                Log::Info("BackKey: {} took the back key", name);
                return true;
            }
        }
    }
    return false;
}
