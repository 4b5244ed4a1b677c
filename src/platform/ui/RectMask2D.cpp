#include "platform/ui/RectMask2D.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

UiRect RectMask2D::ScreenClip() const {
    const RectTransform* r = RectTransform::Of(gameObject());
    if (!r) return {};
    const auto corners = r->GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return UiRect::FromMinMax(lo, hi);
}

void RectMask2D::Load(TemplateFields& fields) {
    // The stencil mask's setting; clipping to the rectangle draws the same for our rectangles.
    fields.Ignore("showMaskGraphic");
}
