#pragma once
// Small value types shared by the interface toolkit: rectangles, vertices, alignment.
// Plain data; no engine state. Interface units are canvas units (768 wide at design size);
// screen units are pixels with the origin at the bottom-left corner, y up.
#include <glm/glm.hpp>

#include <string>

// An axis-aligned rectangle given by its lower-left corner and size.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The overlap of two rectangles; zero-sized when they do not meet.
    UiRect Intersect(const UiRect& o) const;
    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

// One corner of a triangle. Positions are in the element's own rectangle space (origin at its
// pivot) while a mesh is built and modified, and in screen pixels once in a draw list.
// uv (0, 0) is the bottom-left of the sprite picture, (1, 1) its top-right.
struct UiVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

// Where text (or a child in a layout group) sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left / 0.5 centre / 1 right, and 0 bottom / 0.5 middle / 1 top.
glm::vec2 AnchorFraction(TextAnchor anchor);
// "UpperLeft", "MiddleCenter", ...; false when the name is not one.
bool ParseTextAnchor(const std::string& name, TextAnchor& out);
