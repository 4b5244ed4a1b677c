/*
 * Finds the graphics under a point by testing the elements of a canvas walk from the last to the
 * first. The other queries are all built on RaycastAll and differ only in how they read its list.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCanvasWalk.h"

std::vector<UiHit> UiRaycaster::RaycastAll(glm::vec2 point) {
    UiCanvasWalk::Prepare();
    const std::vector<UiElement> all = UiCanvasWalk::Collect();
    std::vector<UiHit> hits;
    // Reading backwards puts the topmost element first, which is why Raycast can take the front.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.graphic->RaycastTarget() || !e.blocksRaycasts) continue;
        // Outside its clip an element cannot be hit, even where its own shape would match.
        if (e.clipped && !e.clip.Contains(point)) continue;
        if (!e.graphic->Raycast(point)) continue;
        hits.push_back({e.graphic, e.canvas, UiCanvasWalk::OrderOf(e)});
    }
    return hits;
}

UiHit UiRaycaster::Raycast(glm::vec2 point) {
    auto hits = RaycastAll(point);
    return hits.empty() ? UiHit{} : hits.front();
}

bool UiRaycaster::IsPointOverCanvas(const Canvas& canvas, glm::vec2 point) {
    const GameObject& root = canvas.gameObject();
    // Looks at every hit, not just the topmost, so a canvas covered by another one still counts.
    for (const UiHit& h : RaycastAll(point)) {
        const GameObject& o = h.graphic->gameObject();
        if (&o == &root || o.IsChildOf(&root)) return true;
    }
    return false;
}

bool UiRaycaster::IsPointOverAnyCanvas(glm::vec2 point) {
    return !RaycastAll(point).empty();
}

bool UiRaycaster::IsTouchOverCanvas(const Canvas& canvas) {
    return IsPointOverCanvas(canvas, Input::FirstTouchPosition());
}
