#pragma once
// UiDrawList: everything the interface wants drawn this frame, in draw order, with no GL in it.
// The renderer calls BuildUiDrawList once per frame after the engine's frame and draws the
// batches front to back as listed (later batches on top), with straight (non-premultiplied)
// alpha blending and no depth test.
//
// Coordinates: vertex positions are screen pixels, origin bottom-left, y up (0..width,
// 0..height of the screen the engine was told about), so an orthographic projection of the
// screen is all the renderer needs.
//
// A Mesh batch is a triangle list (three vertices per triangle) sampling one sprite picture:
//   texture  the Sprite (its `file` is the PNG on disk; `path` the resource path); null means
//            plain colour (sample a white pixel). uv (0, 0) is the picture's bottom-left corner.
//   colour   per vertex, already multiplied by tints and group alpha.
// Meshes with the same texture, clip and order share one batch: an element joins the latest
// such batch when nothing drawn after that batch overlaps it on screen, so interleaved texts
// do not split a list's backgrounds into one draw call per row.
//
// A Text batch holds laid-out lines (layout used the installed TextMeasurer, so the renderer's
// measurer should be the one installed). Each line has a baseline origin and runs placed left
// to right at their x offsets; all in the element's rectangle space, mapped to the screen by
// `toScreen` (a 2D affine transform in a 4x4 matrix: screen = toScreen * (x, y, 0, 1)).
// Font sizes are in rectangle units too, so a glyph of size s is s * (screen scale) pixels
// tall. An outline, when set, is drawn first at the outline colour offset by +-distance on
// both axes (four copies), then the text on top.
//
// Any batch may carry a clip rectangle in screen pixels (a scroll view's viewport): draw it
// with that scissor.
#include "platform/ui/UiTypes.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

struct Sprite;

struct UiTextRun {
    std::string text;  // UTF-8, no markup left
    float fontSize = 14;
    glm::vec4 color{1};
    bool bold = false;
    bool italic = false;
    float x = 0;      // offset of the run's start from the line origin
    float width = 0;  // measured advance
};

struct UiTextLine {
    glm::vec2 origin{0};  // left end of the baseline
    float width = 0;
    std::vector<UiTextRun> runs;
};

struct UiTextDraw {
    glm::mat4 toScreen{1};
    UiRect rect;  // the element's rectangle (rectangle space)
    std::vector<UiTextLine> lines;
    bool outline = false;
    glm::vec4 outlineColor{0, 0, 0, 1};
    glm::vec2 outlineDistance{1, -1};
};

struct UiDrawBatch {
    enum class Kind { Mesh, Text };
    Kind kind = Kind::Mesh;
    int sortingOrder = 0;  // the canvas order the batch belongs to (for inspection)
    std::shared_ptr<const Sprite> texture;
    std::vector<UiVertex> vertices;  // Mesh: screen-space triangle list
    UiTextDraw text;                 // Text
    bool clipped = false;
    UiRect clip;    // screen pixels, when clipped
    UiRect bounds;  // screen area the batch covers (for batching; informative)
};

struct UiDrawList {
    std::vector<UiDrawBatch> batches;
    // Mesh batches and text batches counted separately, for tests and statistics.
    int MeshBatchCount() const;
    int TextBatchCount() const;
};

// Fills `out` (cleared first) from the current engine's scenes: root canvases matched to the
// screen, layouts brought up to date, canvases in sorting order (ties: scene order),
// elements in tree order within a canvas.
void BuildUiDrawList(UiDrawList& out);
