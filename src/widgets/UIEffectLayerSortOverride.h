#pragma once
// UIEffectLayerSortOverride: when it starts, places every effect graphic under its element
// (particle bursts and the like) at the nearest canvas's order + 5 when that canvas overrides
// sorting, so effects draw above their view and below the next one. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

class Graphic;

class UIEffectLayerSortOverride : public Component {
public:
    static constexpr int kOffset = 5;
    std::vector<Handle<Graphic>> renders;

    const char* TypeName() const override { return "UIEffectLayerSortOverride"; }
    void Start() override;
};
