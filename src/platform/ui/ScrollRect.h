#pragma once
// ScrollRect: drags its content inside a viewport. Movement types: "Unrestricted", "Elastic"
// (may be pulled past the edges with resistance and springs back, time constant `elasticity`)
// and "Clamped" (content never leaves the viewport's bounds; content smaller than the viewport
// sits at its pivot side). After a drag the content coasts with inertia, its speed falling by
// decelerationRate per second. Positions are measured in the viewport's rectangle space.
// Template keys: content, viewport (object paths; viewport defaults to the own object),
// horizontal, vertical, movementType, elasticity, inertia, decelerationRate.
// Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTypes.h"

#include <string>

class ScrollRect : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<glm::vec2> onValueChanged;  // the normalized position

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* c) { content = c; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { viewport = v; }

    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0); }
    bool IsDragging() const { return dragging; }
    // 0 = left / bottom edge shown, 1 = right / top edge shown.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    // Moves the content so `child` sits in the middle of the viewport as far as the bounds
    // allow (any movement type clamps here), and stops any coasting.
    void ScrollTo(const RectTransform& child);

    // Content and viewport bounds in viewport space.
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    const char* TypeName() const override { return "ScrollRect"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    glm::vec2 ContentPosition() const;  // in viewport space
    void SetContentPosition(glm::vec2 viewportSpacePosition);
    // How far content moved by `delta` would be outside the allowed bounds (to correct it).
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetNormalizedAxis(float value, int axis);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    std::string contentPath;
    std::string viewportPath;
    glm::vec2 velocity{0};
    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 prevPosition{0};
    glm::vec2 lastNormalized{-1};
};
