#pragma once
// RectMask2D: clips everything under its element to the element's rectangle (as an
// axis-aligned screen rectangle), for drawing and for touches. Registered as "RectMask2D"
// and, for templates written with the stencil mask in mind, as "Mask". Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

class RectMask2D : public Component {
public:
    // The clip rectangle in screen pixels.
    UiRect ScreenClip() const;
    const char* TypeName() const override { return "RectMask2D"; }
    void Load(TemplateFields& fields) override;
};
