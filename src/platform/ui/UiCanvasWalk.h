#pragma once
// UiCanvasWalk: the one walk over the interface that drawing and touch testing share, so what
// is drawn on top is also what takes the touch. It visits active objects under canvases in
// both loaded scenes and lists every enabled graphic with the canvas order it draws at, its
// clip (RectMask2D above it) and its canvas-group effect, back to front.
// Main thread only.
#include "platform/ui/UiTypes.h"

#include <vector>

class Canvas;
class GameObject;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;          // the canvas that decides the order
    GameObject* canvasRoot = nullptr;  // the object of the nearest canvas above the graphic
    int order = 0;
    int sequence = 0;  // tree order
    bool clipped = false;
    UiRect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
};

namespace UiCanvasWalk {
// Matches root canvases to the screen and brings layouts up to date.
void Prepare();
// Every visible graphic, back to front. Call Prepare first.
std::vector<UiElement> Collect();
// The element's order as drawn, taking a graphic's own override into account.
int OrderOf(const UiElement& e);
}  // namespace UiCanvasWalk
