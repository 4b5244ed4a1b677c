#pragma once
// ToggleGroup: at most one of its toggles is on; unless allowSwitchOff, exactly one stays on
// once one was turned on. Toggles join while they are enabled, in the order they joined.
// Template key: allowSwitchOff. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in joining order; the first is the group's active toggle.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* FirstActiveToggle() const;
    // Turns every toggle off (allowed even when switching off is not).
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Handle<Toggle>>& Toggles() const { return toggles; }

    const char* TypeName() const override { return "ToggleGroup"; }
    void Load(TemplateFields& fields) override;
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `on` was turned on: every other member goes off.
    void NotifyToggleOn(Toggle* on, bool notify);
    bool AnyOtherOn(const Toggle* except) const;

    std::vector<Handle<Toggle>> toggles;
};
