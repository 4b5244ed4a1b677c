/*
 * Load only stores the paths; Awake resolves them from this object, finds the toggle, subscribes
 * Perform and runs it once, so the lists must be filled before that first run. SetActives and
 * SetDeactives replace a list without applying it; call Perform afterwards.
 */
#include "widgets/UIToggleActivator.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiObjectPath.h"

#include <algorithm>

void UIToggleActivator::SetActives(std::vector<GameObject*> objects) {
    actives.assign(objects.begin(), objects.end());
}

void UIToggleActivator::SetDeactives(std::vector<GameObject*> objects) {
    deactives.assign(objects.begin(), objects.end());
}

bool UIToggleActivator::Lists(const std::vector<Handle<GameObject>>& list,
                              const GameObject* o) const {
    // Perform skips null objects before asking, so handles that no longer resolve cannot match.
    return std::any_of(list.begin(), list.end(),
                       [o](const Handle<GameObject>& h) { return h.Get() == o; });
}

void UIToggleActivator::Perform() {
    Toggle* t = toggle.Get();
    if (!t) return;
    const bool on = t->IsOn();
    // Stays null when this toggle is on or no active toggle with an activator is found; both lists
    // are then applied in full.
    const UIToggleActivator* other = nullptr;
    if (!on && t->Group()) {
        if (Toggle* now = t->Group()->FirstActiveToggle())
            other = now->GetComponent<UIToggleActivator>();
    }
    // If this tab lists X and Y and the newly active one lists Y and Z, X is hidden and Y is not
    // touched.
    for (const auto& h : actives) {
        GameObject* o = h.Get();
        if (!o) continue;
        if (!other)
            o->SetActive(on);
        else if (!Lists(other->actives, o))
            o->SetActive(false);
    }
    for (const auto& h : deactives) {
        GameObject* o = h.Get();
        if (!o) continue;
        if (!other)
            o->SetActive(!on);
        else if (!Lists(other->deactives, o))
            o->SetActive(true);
    }
}

void UIToggleActivator::Load(TemplateFields& fields) {
    activePaths = fields.StringList("actives");
    deactivePaths = fields.StringList("deactives");
}

void UIToggleActivator::Awake() {
    for (const auto& p : activePaths) actives.emplace_back(UiObjectPath::Resolve(gameObject(), p));
    for (const auto& p : deactivePaths)
        deactives.emplace_back(UiObjectPath::Resolve(gameObject(), p));
    toggle = GetComponent<Toggle>();
    if (Toggle* t = toggle.Get()) {
        listener = t->onValueChanged.AddListener([this](bool) { Perform(); });
        Perform();
    }
}

void UIToggleActivator::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(listener);
}
