#pragma once
// UiEvent<Args...>: a list of listeners a control calls (a button's onClick, a toggle's
// onValueChanged). Listeners added while it fires wait for the next call; a listener may
// remove listeners or destroy the control's object (destruction is deferred to the frame's
// end). Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int Count() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& e : snapshot) {
            const bool stillListed = std::any_of(listeners.begin(), listeners.end(),
                                                 [&](const Entry& l) { return l.id == e.id; });
            if (stillListed) e.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int lastId = 0;
};
