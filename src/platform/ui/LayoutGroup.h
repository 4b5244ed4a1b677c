#pragma once
// LayoutGroup: the base of the components that place their children (horizontal, vertical,
// grid). Children that take part: active, with a RectTransform, not marked ignoreLayout.
// A placed child is anchored at its parent's top-left corner. Template keys shared by all:
// padding ([left, right, top, bottom]), childAlignment ("UpperLeft" ... "LowerRight").
// Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTypes.h"

#include <vector>

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    glm::vec4 padding{0};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Load(TemplateFields& fields) override;

    // Layout answers computed from the children.
    float MinWidth() const override { return Calc(0).min; }
    float PreferredWidth() const override { return Calc(0).preferred; }
    float FlexibleWidth() const override { return Calc(0).flexible; }
    float MinHeight() const override { return Calc(1).min; }
    float PreferredHeight() const override { return Calc(1).preferred; }
    float FlexibleHeight() const override { return Calc(1).flexible; }

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual Totals Calc(int axis) const = 0;

    std::vector<RectTransform*> Children() const;
    float PaddingOn(int axis) const {
        return axis == 0 ? padding.x + padding.y : padding.z + padding.w;
    }
    float AlignmentOn(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    glm::vec2 OwnSize() const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};
