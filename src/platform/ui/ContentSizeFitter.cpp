/*
 * Sets the size of its own rectangle from the layout answers, one axis per call. Load turns the
 * template's words into a Fit for each axis, and Apply asks LayoutUtility for the matching size.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace {
// A missing key gives Unconstrained, and so does an unknown word, after an error is logged.
ContentSizeFitter::Fit ParseFit(TemplateFields& fields, const std::string& key) {
    const std::string v = fields.String(key, "Unconstrained");
    if (v == "MinSize") return ContentSizeFitter::Fit::MinSize;
    if (v == "PreferredSize") return ContentSizeFitter::Fit::PreferredSize;
    if (v != "Unconstrained")
        Log::Error("ContentSizeFitter: {}: unknown {} {}", fields.Context(), key, v);
    return ContentSizeFitter::Fit::Unconstrained;
}
}  // namespace

void ContentSizeFitter::Load(TemplateFields& fields) {
    horizontalFit = ParseFit(fields, "horizontalFit");
    verticalFit = ParseFit(fields, "verticalFit");
}

void ContentSizeFitter::Apply(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    RectTransform* r = RectTransform::Of(gameObject());
    if (!r) return;
    const float size = fit == Fit::MinSize ? LayoutUtility::GetMinSize(gameObject(), axis)
                                           : LayoutUtility::GetPreferredSize(gameObject(), axis);
    // Writes only a real difference, so a repeated layout pass with the same answer leaves the
    // rectangle untouched. The axis number, 0 or 1, doubles as the RectTransform::Axis value.
    if (std::abs(r->Size()[axis] - size) > 1e-4f) {
        r->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}
