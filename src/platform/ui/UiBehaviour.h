#pragma once
// UiBehaviour: a component (usually a screen) that template controls call by handler name:
//   {"type": "Button", "onClick": "OnClickClose"}
// The control walks up from its own object and calls the first UiBehaviour that has a handler
// of that name. Screens bind their handlers in their constructor or Awake:
//   Bind("OnClickClose", [this] { OnClickClose(); });
//   BindBool("OnToggleMusic", [this](bool on) { ... });
// Main thread only.
#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class UiBehaviour : public Component {
public:
    // True when this component has the handler and ran it.
    bool InvokeHandler(std::string_view name);
    bool InvokeHandler(std::string_view name, bool value);
    bool HasHandler(std::string_view name) const;

    // Calls the named handler on the first UiBehaviour at or above `from`; false (one warning
    // naming the control) when there is none.
    static bool Dispatch(GameObject& from, std::string_view name);
    static bool Dispatch(GameObject& from, std::string_view name, bool value);

protected:
    void Bind(std::string name, std::function<void()> handler);
    void BindBool(std::string name, std::function<void(bool)> handler);

private:
    std::map<std::string, std::function<void()>, std::less<>> handlers;
    std::map<std::string, std::function<void(bool)>, std::less<>> boolHandlers;
};
