#pragma once
// Button: a control that fires onClick once per completed tap (press and release on it,
// without dragging away) while interactable. Template key onClick: a handler name or a list
// of names, called on the first UiBehaviour above the button that has them (see UiBehaviour),
// after the code listeners. Plus the Selectable keys. Main thread only.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Fires the click as a tap would (when interactable).
    void Press();
    void OnPointerClick(const PointerEventData& e) override;

    const char* TypeName() const override { return "Button"; }
    void Load(TemplateFields& fields) override;

private:
    std::vector<std::string> handlerNames;
};
