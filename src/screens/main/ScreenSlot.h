#pragma once
// ScreenSlot<V>: the one open instance of a screen V and how it is opened and closed through the
// view stack. Open builds V::kPath at the next layer (or `layer`) unless one is open; a template
// that does not load, or loads without its V component, logs one error and opens nothing. The
// slot empties when the screen is destroyed (its scene ends) and on StaticState::ResetAll.
// Main thread only.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "shell/ViewManager.h"

template <class V>
class ScreenSlot {
public:
    // The open screen, or null (also while it or its object is being destroyed).
    static V* Get() {
        V* v = slot.Get();
        return v && !v->IsDestroying() && !v->gameObject().IsDestroying() ? v : nullptr;
    }
    // True when `view` is the screen this slot opened and has not closed (even while dying).
    static bool Holds(const V* view) { return view && slot.Get() == view; }
    static void Set(V* view) {
        (void)joined;
        slot = view;
    }
    // Empties the slot when `view` is the one in it (its OnDestroy).
    static void Forget(const V* view) {
        if (slot.Get() == view) slot.Reset();
    }
    // The open screen, else a new one; null when it cannot be built.
    static V* Open(int layer = -1) {
        if (V* v = Get()) return v;
        GameObject* obj = ViewManager::LoadViewObj(V::kPath, layer);
        if (!obj) return nullptr;  // the loader logged why
        V* view = obj->GetComponent<V>();
        if (!view) {
            Log::Error("{}: the template has no screen component of its own", V::kPath);
            ViewManager::CloseView(obj);
            return nullptr;
        }
        Set(view);
        return view;
    }
    // True when there was an open screen to close.
    static bool Close() {
        V* v = Get();
        slot.Reset();
        if (!v) return false;
        ViewManager::CloseView(&v->gameObject());
        return true;
    }
    static void Reset() { slot.Reset(); }

private:
    static inline Handle<V> slot;
    static inline const bool joined = StaticState::Join(V::kPath, &ScreenSlot::Reset);
};
