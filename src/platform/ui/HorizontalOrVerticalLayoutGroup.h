#pragma once
// Horizontal and vertical layout groups: children in a row (left to right) or a column (top to
// bottom), `spacing` apart. With childControlWidth/Height the group sizes the children from
// their layout answers (between minimum and preferred, extra space shared by flexible size);
// without, children keep their own size and are only placed. childForceExpand gives every
// child a flexible size of at least 1. Template keys: spacing, childControlWidth,
// childControlHeight, childForceExpandWidth, childForceExpandHeight (all default false),
// plus the LayoutGroup keys. Main thread only.
#include "platform/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Load(TemplateFields& fields) override;
    void SetLayoutHorizontal() override { SetChildren(0); }
    void SetLayoutVertical() override { SetChildren(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    Totals Calc(int axis) const override;

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& pref, float& flex) const;
    void SetChildren(int axis);
    bool vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};
