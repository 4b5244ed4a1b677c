/*
 * Answers what size an object wants on an axis (0 is width, otherwise height) by asking its layout
 * components and letting the highest priority decide. LayoutElement supplies such answers from
 * template values, and its ignoreLayout flag is checked separately.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"

#include <algorithm>

void LayoutElement::Load(TemplateFields& fields) {
    ignoreLayout = fields.Bool("ignoreLayout", ignoreLayout);
    minWidth = fields.Float("minWidth", minWidth);
    minHeight = fields.Float("minHeight", minHeight);
    preferredWidth = fields.Float("preferredWidth", preferredWidth);
    preferredHeight = fields.Float("preferredHeight", preferredHeight);
    flexibleWidth = fields.Float("flexibleWidth", flexibleWidth);
    flexibleHeight = fields.Float("flexibleHeight", flexibleHeight);
    layoutPriority = fields.Int("layoutPriority", layoutPriority);
}

namespace {
// The highest priority wins, and among equals the largest value. Answers of 50 at priority 0 and
// 20 at priority 1 give 20.
template <typename Get>
float Property(const GameObject& object, float fallback, Get get) {
    float value = fallback;
    int priority = -1000000;
    for (const auto& c : object.Components()) {
        // Disabled components and those being destroyed have no say.
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        const float v = get(*e);
        // A negative value means "no opinion" and leaves the choice to others; 0 is a real answer
        // and can override a larger one of lower priority.
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& o, int axis) {
    return Property(
        o, 0, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const GameObject& o, int axis) {
    const float pref = Property(o, 0, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    });
    // Preferred is never below minimum: 80 and 50 give 80.
    return std::max(GetMinSize(o, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const GameObject& o, int axis) {
    return Property(o, 0, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const GameObject& o) {
    // Priority plays no part here: one active element with the flag is enough.
    for (LayoutElement* e : o.GetComponents<LayoutElement>()) {
        if (e->IsActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}
