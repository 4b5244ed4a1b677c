/*
 * Turns press and interactable state into visible feedback. Pointer events, SetInteractable,
 * enabling and disabling all lead to Refresh, which derives the look from the current state, so
 * repeated calls do not add up. Load keeps only the target's path; Awake looks the graphic up.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiObjectPath.h"

namespace {
constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr float kPressedScale = 0.95f;
}  // namespace

void Selectable::SetInteractable(bool v) {
    interactable = v;
    // A press under way ends here, so switching interactable back on does not show it again.
    if (!v) pressed = false;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::At(gameObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // No interactable check, unlike on press: a release must clear the flag even if the element
    // was switched off meanwhile.
    pressed = false;
    Refresh();
}

void Selectable::OnDisable() {
    pressed = false;
    Refresh();
}

void Selectable::Refresh() {
    const bool showPressed = pressed && IsActiveAndEnabled();
    if (transition == Transition::ColorTint) {
        if (Graphic* g = target.Get()) {
            g->SetTint(!IsInteractable() ? kDisabledTint
                       : showPressed     ? kPressedTint
                                         : glm::vec4(1));
        }
    } else if (transition == Transition::Scale) {
        Transform& t = transform();
        // The scaled flag makes sure restScale is read before shrinking and once per press: a
        // scale of 2 becomes 1.9 and returns to exactly 2.
        if (showPressed && !scaled) {
            restScale = t.LocalScale();
            t.SetLocalScale(restScale * kPressedScale);
            scaled = true;
        } else if (!showPressed && scaled) {
            t.SetLocalScale(restScale);
            scaled = false;
        }
    }
}

void Selectable::Load(TemplateFields& fields) {
    interactable = fields.Bool("interactable", interactable);
    targetPath = fields.String("targetGraphic", "");
    const std::string t = fields.String("transition", "ColorTint");
    if (t == "None")
        transition = Transition::None;
    else if (t == "Scale")
        transition = Transition::Scale;
    else if (t == "ColorTint")
        transition = Transition::ColorTint;
    else
        Log::Error("Selectable: {}: unknown transition {}", fields.Context(), t);
}

void Selectable::Awake() {
    // A path that fails to resolve leaves no target; with no path, a graphic set from code beats
    // the one on the own object.
    if (!targetPath.empty()) {
        GameObject* o = UiObjectPath::Resolve(gameObject(), targetPath);
        Graphic* g = o ? o->GetComponent<Graphic>() : nullptr;
        if (!g) Log::Error("Selectable: {}: no graphic at {}", gameObject().Path(), targetPath);
        target = g;
    } else if (!target) {
        target = gameObject().GetComponent<Graphic>();
    }
    Refresh();
}
