#pragma once
// UiRaycaster: which interface element is under a screen point (pixels, origin bottom-left).
// Only active, enabled graphics with raycastTarget set count; a canvas group with
// blocksRaycasts off lets touches through its subtree; a RectMask2D clips touches as it clips
// drawing. Higher canvas sorting order wins; within one order, what is drawn later (on top).
// Main thread only; each call walks the interface afresh, so views opened or hidden this frame
// are seen at once.
#include <glm/glm.hpp>

#include <vector>

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose order placed the graphic
    int order = 0;
};

namespace UiRaycaster {
// Every raycast target under the point, topmost first.
std::vector<UiHit> RaycastAll(glm::vec2 screenPoint);
// The topmost one; graphic null when the point is over no interface.
UiHit Raycast(glm::vec2 screenPoint);
// Whether the point is over a raycast target anywhere under `canvas`'s object (its own
// elements and those of canvases nested in it).
bool IsPointOverCanvas(const Canvas& canvas, glm::vec2 screenPoint);
bool IsPointOverAnyCanvas(glm::vec2 screenPoint);
// IsPointOverCanvas at the first touch's position (Input::FirstTouchPosition): what a puzzle
// controller answers for ViewManager::CheckClickUI.
bool IsTouchOverCanvas(const Canvas& canvas);
}  // namespace UiRaycaster
