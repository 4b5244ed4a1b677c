#pragma once
// ScreenHitTarget: something drawn over the world that can claim a screen point, so a touch on
// it is not also a touch on the board (an interface canvas with a button under the finger).
// Targets register with the engine's input (Input::AddHitTarget) while they are live and must
// unregister before they die. Main thread only.
#include <glm/glm.hpp>

class ScreenHitTarget {
public:
    virtual ~ScreenHitTarget() = default;
    // True when `screenPoint` (pixels, origin bottom-left, y up) lies over one of this target's
    // elements that takes touches.
    virtual bool IsScreenPointOver(glm::vec2 screenPoint) const = 0;
};
