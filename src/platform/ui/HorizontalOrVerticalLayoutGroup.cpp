/*
 * Lays children in a line, along one axis and across the other, with the same code for rows and
 * columns. ChildSizes gives each child's minimum, preferred and flexible size; Calc combines them
 * into the group's totals, and SetChildren uses those to share out the actual size along the line.
 * Across the line each child is fitted on its own.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void HorizontalOrVerticalLayoutGroup::Load(TemplateFields& fields) {
    LayoutGroup::Load(fields);
    spacing = fields.Float("spacing", spacing);
    childControlWidth = fields.Bool("childControlWidth", childControlWidth);
    childControlHeight = fields.Bool("childControlHeight", childControlHeight);
    childForceExpandWidth = fields.Bool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = fields.Bool("childForceExpandHeight", childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min,
                                                 float& pref, float& flex) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred, so it neither shrinks nor grows.
    if (!control) {
        min = child.SizeDelta()[axis];
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child.gameObject(), axis);
        pref = LayoutUtility::GetPreferredSize(child.gameObject(), axis);
        flex = LayoutUtility::GetFlexibleSize(child.gameObject(), axis);
    }
    // Forced expansion gives even a rigid child one share of the surplus.
    if (expand) flex = std::max(flex, 1.0f);
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    const float pad = PaddingOn(axis);
    Totals t{pad, pad, 0};
    // True for the width of a column or the height of a row. Across the line the largest child
    // counts, along it the sum: children of 50 and 70 with padding 20 and spacing 10 give 90
    // across and 150 along.
    const bool across = vertical != (axis == 1);
    const auto children = Children();
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, min, pref, flex);
        if (across) {
            t.min = std::max(min + pad, t.min);
            t.preferred = std::max(pref + pad, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += min + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // The loop added a spacing after every child, and the last one has none.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildren(int axis) {
    const float size = OwnSize()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool across = vertical != (axis == 1);
    const auto children = Children();
    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* c : children) {
            float min, pref, flex;
            ChildSizes(*c, axis, min, pref, flex);
            // A flexible child fills the inner space, a rigid one stops at its preferred size:
            // with inner 200, minimum 50 and preferred 120 they get 200 and 120.
            const float required = std::clamp(inner, min, flex > 0 ? std::max(size, min) : pref);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                // The child keeps its size and is shifted within its cell: a child of 60 in a cell
                // of 100 moves by 20 at alignment 0.5.
                const float inCell = (required - c->SizeDelta()[axis]) * AlignmentOn(axis);
                SetChildAlongAxis(*c, axis, start + inCell);
            }
        }
        return;
    }
    const Totals t = Calc(axis);
    float pos = axis == 0 ? padding.x : padding.z;
    float perFlexible = 0;
    const float surplus = size - t.preferred;
    // Without flexible children the whole block is moved by the alignment; otherwise the surplus
    // is shared by weight, so 90 over weights 1 and 2 gives 30 and 60.
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = StartOffset(axis, t.preferred - PaddingOn(axis));
        else
            perFlexible = surplus / t.flexible;
    }
    // Between minimum and preferred all children grow by the same fraction: totals of 100 and 200
    // in a size of 150 give 0.5. Below the minimum it stays 0, so children keep their minimum and
    // may run past the group. Equal totals skip the division by zero.
    float lerp = 0;
    if (t.min != t.preferred) lerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, min, pref, flex);
        const float childSize = min + (pref - min) * lerp + flex * perFlexible;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            const float inCell = (childSize - c->SizeDelta()[axis]) * AlignmentOn(axis);
            SetChildAlongAxis(*c, axis, pos + inCell);
        }
        // Advances by the cell's size, even where an uncontrolled child is smaller or larger than
        // it.
        pos += childSize + spacing;
    }
}
