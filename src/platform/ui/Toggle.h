#pragma once
// Toggle: an on/off control. A tap flips it, except that a toggle that is on in a group which
// does not allow switching off stays on. Turning a grouped toggle on turns the group's other
// toggles off first (each fires its change), then fires its own change; so a listener of a
// toggle that goes off already sees the new one on. The `graphic` (checkmark) is shown at full
// alpha when on and hidden (alpha 0) when off.
// Template keys: isOn, group (object path to a ToggleGroup), graphic (object path),
// onValueChanged (handler name, called with the new state), plus the Selectable keys.
// Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& e) override;

    const char* TypeName() const override { return "Toggle"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    // Tells the listeners and the template's handler the current state.
    void NotifyChanged();

    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<Graphic> checkmark;
    std::string groupPath;
    std::string graphicPath;
    std::string handlerName;
};
