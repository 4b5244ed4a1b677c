/*
 * Holds a list of handles in joining order and answers questions by scanning it. Which toggle is
 * on is stored in the toggles themselves, so there is no second record to keep in step. Toggles
 * call in when they join, leave or turn on, and the group then switches the others off.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/templates/TemplateFields.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

void ToggleGroup::Register(Toggle* t) {
    // SetGroup and OnEnable can both register the same toggle, so a repeat keeps its first place.
    if (std::find(toggles.begin(), toggles.end(), t) == toggles.end()) toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(toggles, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles) {
        if (Toggle* t = h.Get(); t && t->IsOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
    for (const auto& h : toggles) {
        if (Toggle* t = h.Get(); t && t != except && t->IsOn()) return true;
    }
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    const std::vector<Handle<Toggle>> members = toggles;  // listeners may change the group
    for (const auto& h : members) {
        Toggle* t = h.Get();
        if (!t || t == on || !t->IsOn()) continue;
        // Goes off without the keep-one-on rule: `on` is already on.
        t->isOn = false;
        t->ShowGraphic();
        if (notify) t->NotifyChanged();
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Lifts the rule for the loop, as Set would otherwise turn the last toggle back on.
    allowSwitchOff = true;
    const std::vector<Handle<Toggle>> members = toggles;
    for (const auto& h : members) {
        if (Toggle* t = h.Get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::Load(TemplateFields& fields) {
    allowSwitchOff = fields.Bool("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Start() {
    // Several toggles marked on in a template: the first keeps it.
    auto on = ActiveToggles();
    // With A, B and C on, B and C go off; Set accepts this because A is still on.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}
