#pragma once
// Canvas: the root of a piece of interface. Canvases draw and take touches in sorting order
// (higher on top); a nested canvas follows its parent's order unless it overrides sorting.
// A root canvas is scaled to the design size 768 x 1425, keeping the screen's aspect: on a
// screen taller than the design it keeps the width, on a wider one it keeps the height.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

class Canvas : public Component {
public:
    static constexpr float kDesignWidth = 768;
    static constexpr float kDesignHeight = 1425;

    int sortingOrder = 0;
    bool overrideSorting = false;

    // The order this canvas draws at: its own if it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;
    bool IsRootCanvas() const;
    // Size in interface units of a root canvas on a screen of this size.
    static glm::vec2 RootSizeFor(int screenWidth, int screenHeight);

    const char* TypeName() const override { return "Canvas"; }
    void Load(TemplateFields& fields) override;
};

// The interface size of the canvas on `object` (a root canvas: its scaled size).
glm::vec2 CanvasSize(GameObject& object);
