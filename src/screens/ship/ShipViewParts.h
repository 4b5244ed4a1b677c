#pragma once
// ShipViewParts: the few things every ship-mode screen does with its template: find a child and
// say once which one is missing, write a label (through its TextSet when it has one), show a
// sprite of the interface atlas, and keep the one open instance of a screen. Free functions and
// one small template; main thread only. A missing child or component is skipped by the callers.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/log/Log.h"
#include "shell/ViewManager.h"

#include <string>

namespace ShipViewParts {

// The child at `path` under `root`; null (one error line naming the screen) when missing.
GameObject* Need(GameObject& root, const std::string& path, const char* screen);
// Text shown as it stands.
void SetLabel(GameObject* label, const std::string& text);
// Text of a localization key.
void SetKeyLabel(GameObject* label, const std::string& key);
// A picture of the interface atlas by name; native size when `native`.
void SetAtlasSprite(GameObject* image, const std::string& name, bool native = false);
// A picture by resource path ("ShipCollectImage/3"); native size when `native`.
void SetPathSprite(GameObject* image, const std::string& path, bool native = false);
// Whether the object exists and is shown.
bool Shown(GameObject* object);
void Show(GameObject* object, bool shown);

inline bool Closing(const Component& view) {
    return view.IsDestroying() || view.gameObject().IsDestroying();
}

// Opens the screen's template once: the open instance when there is one, else a new one on
// the next layer of the view stack. Null when the template does not load or lacks its
// component (one error line).
template <class View>
View* OpenOnce(Handle<View>& slot, const char* path) {
    if (View* open = slot.Get(); open && !Closing(*open)) return open;
    GameObject* obj = ViewManager::LoadViewObj(path);
    if (!obj) return nullptr;
    View* view = obj->GetComponent<View>();
    if (!view) {
        Log::Error("{} has no screen component", obj->Path());
        ViewManager::CloseView(obj);
        return nullptr;
    }
    slot = view;
    return view;
}

// Closes the open instance, if any.
template <class View>
void CloseOnce(Handle<View>& slot) {
    View* open = slot.Get();
    slot.Reset();
    if (open && !Closing(*open)) ViewManager::CloseView(&open->gameObject());
}

}  // namespace ShipViewParts
