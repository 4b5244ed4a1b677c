#pragma once
// RectTransform: the rectangle of an interface element, laid out against its parent's rectangle.
//
// The element's rectangle is set by anchors (fractions of the parent's rectangle, min and max),
// a pivot (fraction of its own rectangle), a size delta (size beyond the anchor span) and an
// anchored position (the pivot's offset from the anchor reference point). The position lives in
// the object's Transform (local position x, y), so moving the Transform moves the rectangle and
// the anchored position follows; when a rectangle changes size, anchors or pivot, every element
// under it keeps its anchored position (so anchored children follow the resize).
//
// Local rectangle space has its origin at the pivot. A root canvas sizes its rectangle from the
// screen (see Canvas). An element whose parent has no RectTransform lays out against a zero
// rectangle. Components that care about their size implement IRectSizeListener.
// Owned by its GameObject; main thread only.
#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>

class IRectSizeListener {
public:
    virtual ~IRectSizeListener() = default;
    // The element's rectangle changed size (its own settings or a parent's resize).
    virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static RectTransform* Of(const GameObject& object) {
        return object.GetComponent<RectTransform>();
    }

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);
    // Offsets of the rectangle's corners from the anchor corners.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

    // The rectangle in local space (origin at the pivot) and its size.
    UiRect Rect() const;
    glm::vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Makes the rectangle this size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);

    // Corners in world (screen) space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A world (screen) point in local rectangle space.
    glm::vec2 WorldToLocal(glm::vec2 world) const;
    bool ContainsWorldPoint(glm::vec2 world) const { return Rect().Contains(WorldToLocal(world)); }

    // The rectangle of the parent element in the parent's local space; zero without one.
    UiRect ParentRect() const;

    const char* TypeName() const override { return "RectTransform"; }
    // Keys: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta (all [x, y]),
    // or "stretch": true for anchors 0..1 with no size delta.
    void Load(TemplateFields& fields) override;
    void Awake() override;

private:
    friend class Canvas;
    glm::vec2 AnchorReference(const UiRect& parentRect) const;
    void ApplyPending() const;
    // Runs `mutate`, keeping every element at or under this one at its anchored position, then
    // tells the elements whose size changed.
    void ChangeGeometry(const std::function<void()>& mutate);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    // The template's anchored position, applied once the component sits on its object.
    mutable std::optional<glm::vec2> pendingAnchoredPosition;
};
