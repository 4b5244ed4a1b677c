#pragma once
// CanvasOrderOverrider: when it starts, gives its element's own canvas the order of the next
// canvas above it plus 6, so a nested canvas sits between its view (order n) and the next view
// (n + 10). Nothing happens without an outer canvas or without a canvas of its own.
// Main thread only.
#include "platform/core/Component.h"

class CanvasOrderOverrider : public Component {
public:
    static constexpr int kOffset = 6;
    const char* TypeName() const override { return "CanvasOrderOverrider"; }
    void Start() override;
};
