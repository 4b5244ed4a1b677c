#pragma once
// ContentSizeFitter: sizes its own element from its layout answers (usually a text's or a
// layout group's preferred size), per axis: "Unconstrained" (leave it), "MinSize",
// "PreferredSize". Template keys: horizontalFit, verticalFit. Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/LayoutRebuilder.h"

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }
    bool ControlsSelf() const override { return true; }
    const char* TypeName() const override { return "ContentSizeFitter"; }
    void Load(TemplateFields& fields) override;

private:
    void Apply(int axis);
};
