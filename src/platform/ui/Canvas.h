#pragma once
// Canvas: the root of a piece of interface. Canvases draw and take touches in sorting order
// (higher on top); a nested canvas follows its parent's order unless it overrides sorting.
// A root canvas is scaled to the design size 768 x 1425, keeping the screen's aspect: on a
// screen taller than the design it keeps the width, on a wider one it keeps the height.
//
// A root canvas places its object so that interface world space is screen pixels: the object
// sits at the screen centre, scaled by screen width / canvas width, and its RectTransform is
// the canvas size. Its Update also runs the touch event pass of the interface once per frame
// (see UiEventSystem). A canvas without a RectTransform gets one (stretched over its parent).
// Main thread only.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class Canvas final : public Component {
public:
    static constexpr float kDesignWidth = 768;
    static constexpr float kDesignHeight = 1425;

    int sortingOrder = 0;
    bool overrideSorting = false;

    // The order this canvas draws at: its own if it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;
    bool IsRootCanvas() const;
    // The canvas that decides this one's order: itself when root or overriding, else the
    // nearest such canvas above.
    const Canvas& SortingCanvas() const;
    // Size in interface units of a root canvas on a screen of this size.
    static glm::vec2 RootSizeFor(int screenWidth, int screenHeight);
    // Size of this root canvas as last matched to the screen.
    glm::vec2 RootSize() const;
    // Screen pixels per interface unit of this root canvas.
    float ScaleFactor() const;
    // Matches a root canvas to the current screen size and places it; cheap when nothing changed.
    void SyncToScreen();

    // The nearest canvas at or above `object`; null when it is not under one.
    static Canvas* Of(const GameObject& object);
    // Every canvas that has woken and is not yet destroyed, in any engine, in no set order: the
    // interface walk starts from these instead of searching the whole scene for them.
    static const std::vector<Canvas*>& Woken();

    ~Canvas() override;

    const char* TypeName() const override { return "Canvas"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Update(float dt) override;

private:
    mutable std::optional<glm::vec2> rootSize;
};

// The interface size of the canvas on `object` (a root canvas: its scaled size).
glm::vec2 CanvasSize(GameObject& object);
