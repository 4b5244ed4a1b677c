/*
 * Keeps an on/off state in step with its checkmark, its group and its listeners. Clicks and both
 * setters end in one routine that applies the group's rule, stores the state, redraws, then
 * informs the group and last the listeners. Loading only stores paths; Awake turns them into
 * handles, and enabling joins the group, so that order matters.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiObjectPath.h"

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaves the old group first, so no group keeps a toggle that moved away. Passing the current
    // group again moves an active toggle to the end of its joining order.
    if (ToggleGroup* old = group.Get()) old->Unregister(this);
    group = g;
    if (g && IsActiveAndEnabled()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group.Get();
    // The group's rule counts only while both sides are active; otherwise the toggle flips freely.
    const bool grouped = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (!value && grouped && isOn && !g->allowSwitchOff && !g->AnyOtherOn(this)) value = true;
    if (value == isOn) return;
    isOn = value;
    ShowGraphic();
    if (grouped && isOn) g->NotifyToggleOn(this, notify);
    if (notify) NotifyChanged();
}

void Toggle::NotifyChanged() {
    const bool state = isOn;
    // A listener may flip the toggle or destroy its object, so the state is copied and the object
    // is looked up again before the named handler runs.
    Handle<GameObject> self(&gameObject());
    onValueChanged.Invoke(state);
    if (!handlerName.empty()) {
        if (GameObject* o = self.Get()) UiBehaviour::Dispatch(*o, handlerName, state);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = checkmark.Get()) {
        glm::vec4 t = g->Tint();
        // Only alpha is overwritten; the tint's colour survives.
        t.a = isOn ? 1.0f : 0.0f;
        g->SetTint(t);
    }
}

void Toggle::Load(TemplateFields& fields) {
    Selectable::Load(fields);
    isOn = fields.Bool("isOn", isOn);
    groupPath = fields.String("group", "");
    graphicPath = fields.String("graphic", "");
    handlerName = fields.String("onValueChanged", "");
}

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphicPath.empty()) {
        GameObject* o = UiObjectPath::Resolve(gameObject(), graphicPath);
        checkmark = o ? o->GetComponent<Graphic>() : nullptr;
        if (!checkmark)
            Log::Error("Toggle: {}: no graphic at {}", gameObject().Path(), graphicPath);
    }
    if (!groupPath.empty()) {
        GameObject* o = UiObjectPath::Resolve(gameObject(), groupPath);
        ToggleGroup* g = o ? o->GetComponent<ToggleGroup>() : nullptr;
        if (!g) Log::Error("Toggle: {}: no ToggleGroup at {}", gameObject().Path(), groupPath);
        // Only remembered here; OnEnable does the joining.
        group = g;
    }
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(this);
        if (isOn && g->IsActiveAndEnabled()) g->NotifyToggleOn(this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->Unregister(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) g->Unregister(this);
}
