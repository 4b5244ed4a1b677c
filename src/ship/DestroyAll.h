#pragma once
// DestroyAll: ends every piece of a list of a level's views (their routines first, so nothing
// of theirs runs in the frame they go) and empties the list. Main thread.
#include "platform/core/Component.h"

#include <vector>

template <typename T>
void DestroyAll(std::vector<Handle<T>>& list) {
    for (auto& h : list) {
        if (T* c = h.Get()) {
            c->StopAllRoutines();
            GameObject::Destroy(&c->gameObject());
        }
    }
    list.clear();
}
