#pragma once
// UIImageMirror: lets a symmetric picture ship as one half (or quarter). It rewrites its
// image's triangle list so the picture is drawn squeezed into one half of the element and
// again, mirrored, into the other; the seam lies at the element's centre. Sliced images keep
// their borders at full size. It reports the doubled preferred size to layouts (priority 0).
// Template keys: mirrorMode ("Horizontal", "Vertical", "Quad"), Reverse.
// The element's pivot is taken to be its centre. Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MeshModifier.h"

#include <vector>

class Image;

enum class MirrorModeType { Horizontal = 0, Vertical = 1, Quad = 2 };

class UIImageMirror : public Component, public IMeshModifier, public ILayoutElement {
public:
    MirrorModeType mirrorMode = MirrorModeType::Horizontal;
    bool Reverse = false;

    MirrorModeType MirrorMode() const { return mirrorMode; }
    void SetMirrorMode(MirrorModeType m);
    Image* image() const;

    void ModifyMesh(std::vector<UiVertex>& triangles) override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    const char* TypeName() const override { return "UIImageMirror"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;

private:
    glm::vec2 xy{0};
    std::vector<UiVertex> output;
};
