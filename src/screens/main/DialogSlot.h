#pragma once
// DialogSlot<View>: the one open instance of a small dialog. Open loads the dialog's template
// on the next layer of the view stack, or returns the instance already open; Close hands it
// back to the view stack. A template without the dialog's component logs one error, is closed
// again and gives null. Each dialog keeps its slot as a static that joins StaticState.
// Main thread only.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/log/Log.h"
#include "shell/ViewManager.h"

template <class View>
class DialogSlot {
public:
    // The open instance, or null (also while it is being destroyed).
    View* Get() const {
        View* v = slot.Get();
        return v && !v->IsDestroying() && !v->gameObject().IsDestroying() ? v : nullptr;
    }
    View* Open(const char* path) {
        if (View* v = Get()) return v;
        GameObject* obj = ViewManager::LoadViewObj(path, -1);
        if (!obj) return nullptr;  // the loader logged why
        View* view = obj->GetComponent<View>();
        if (!view) {
            Log::Error("DialogSlot: {} has no screen component", path);
            ViewManager::CloseView(obj);
            return nullptr;
        }
        slot = view;
        return view;
    }
    // True when there was an open instance to close.
    bool Close() {
        View* v = Get();
        slot.Reset();
        if (!v) return false;
        ViewManager::CloseView(&v->gameObject());
        return true;
    }
    // True when `view` is the instance this slot opened and has not closed (even while dying).
    bool Holds(const View* view) const { return view && slot.Get() == view; }
    void Reset() { slot.Reset(); }

private:
    Handle<View> slot;
};
