#pragma once
// AspectRatioScaler: scales its element uniformly so content of width / height m_AspectRatio
// always covers the parent rectangle (never smaller than the parent on either axis). It
// rescales when it starts, when its rectangle's size changes, and on request; not while
// inactive. An element whose parent is not an interface rectangle (or is zero-sized) is left
// alone. blockX / blockY keep that axis's scale. Template keys: aspectRatio, blockX, blockY.
// Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

class AspectRatioScaler : public Component, public IRectSizeListener {
public:
    float m_AspectRatio = 1;
    bool blockX = false;
    bool blockY = false;

    float aspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float value);
    // Rescale now, or one frame later with `delayUpdate`.
    void SetDirty(bool delayUpdate = false);

    void OnRectTransformDimensionsChange() override;
    const char* TypeName() const override { return "AspectRatioScaler"; }
    void Load(TemplateFields& fields) override;
    void Start() override { Rescale(); }

private:
    void Rescale();
    Routine RescaleNextFrame();
};
