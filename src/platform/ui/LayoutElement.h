#pragma once
// Layout answers. Components that know how big their element wants to be implement
// ILayoutElement (Image, Text, layout groups, the mirror widget); a layout group asks
// LayoutUtility, which combines all answers on an object: the highest layout priority wins,
// and among equal priorities the largest value; a negative value means "no opinion".
// LayoutElement is the template's way to state sizes by hand (priority 1) or to leave an
// element out of its parent's layout (ignoreLayout). Main thread only.
#include "platform/core/Component.h"

class GameObject;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    const char* TypeName() const override { return "LayoutElement"; }
    void Load(TemplateFields& fields) override;
};

namespace LayoutUtility {
// axis 0 horizontal, 1 vertical.
float GetMinSize(const GameObject& object, int axis);
// Never below the minimum size.
float GetPreferredSize(const GameObject& object, int axis);
float GetFlexibleSize(const GameObject& object, int axis);
bool IgnoresLayout(const GameObject& object);
}  // namespace LayoutUtility
