/*
 * Turns a completed tap or a direct Press call into the onClick listeners first and then the
 * template's handler names, in their listed order.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/UiBehaviour.h"

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    // Copy: a handler may destroy or rebind this button.
    const std::vector<std::string> names = handlerNames;
    // Asked again before each name, because an earlier handler may have destroyed the object; the
    // names left over are then skipped.
    Handle<GameObject> self(&gameObject());
    for (const std::string& name : names) {
        if (GameObject* o = self.Get()) UiBehaviour::Dispatch(*o, name);
    }
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Load(TemplateFields& fields) {
    Selectable::Load(fields);
    if (const nlohmann::json* v = fields.Raw("onClick")) {
        // One name and a list end in the same vector; a value of another type, or a list entry
        // that is not a string, is passed over silently.
        if (v->is_string())
            handlerNames.push_back(v->get<std::string>());
        else if (v->is_array()) {
            for (const auto& n : *v) {
                if (n.is_string()) handlerNames.push_back(n.get<std::string>());
            }
        }
    }
}
