/*
 * Works out where a layout group's children go and writes it into their RectTransforms. Offsets
 * run right or down from the parent's top-left corner; the placing functions turn them into
 * anchored positions, whose y grows upwards.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

void LayoutGroup::Load(TemplateFields& fields) {
    padding = fields.Vec4("padding", padding);
    const std::string a = fields.String("childAlignment", "UpperLeft");
    if (!ParseTextAnchor(a, childAlignment)) {
        Log::Error("LayoutGroup: {}: unknown childAlignment {}", fields.Context(), a);
    }
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const GameObject& o = gameObject();
    for (int i = 0; i < o.ChildCount(); ++i) {
        GameObject* c = o.GetChild(i);
        if (!c->ActiveSelf() || c->IsDestroying() || LayoutUtility::IgnoresLayout(*c)) continue;
        if (RectTransform* r = RectTransform::Of(*c)) out.push_back(r);
    }
    return out;
}

// Reads the anchor's number as a cell in rows of three. Number 5 gives (5 % 3) * 0.5 = 1 across
// and (5 / 3) * 0.5 = 0.5 down.
float LayoutGroup::AlignmentOn(int axis) const {
    const int i = static_cast<int>(childAlignment);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

glm::vec2 LayoutGroup::OwnSize() const {
    const RectTransform* r = RectTransform::Of(gameObject());
    return r ? r->Size() : glm::vec2(0);
}

// An element 300 wide with padding 10 and 10 and children needing 200 has a surplus of 80;
// centred, they start at 10 + 40 = 50. Children that overflow make the surplus negative, which
// moves a centred start back.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingOn(axis);
    const float surplus = OwnSize()[axis] - required;
    return (axis == 0 ? padding.x : padding.z) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    if (child.AnchorMin() != glm::vec2(0, 1) || child.AnchorMax() != glm::vec2(0, 1)) {
        child.SetAnchors({0, 1}, {0, 1});
    }
    glm::vec2 p = child.AnchoredPosition();
    const float size = child.SizeDelta()[axis];
    // The coinciding anchors make the size delta the full size. With pos 20, size 50 and pivot
    // 0.5, x becomes 45 and y becomes -45.
    p[axis] = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (child.AnchorMin() != glm::vec2(0, 1) || child.AnchorMax() != glm::vec2(0, 1)) {
        child.SetAnchors({0, 1}, {0, 1});
    }
    glm::vec2 d = child.SizeDelta();
    d[axis] = size;
    // The size goes in first because the call below reads it back to place the pivot.
    child.SetSizeDelta(d);
    SetChildAlongAxis(child, axis, pos);
}
