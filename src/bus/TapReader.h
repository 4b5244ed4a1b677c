#pragma once
// TapReader: turns the player's touches on the "Game" scene into board actions. A touch that
// has just begun and is not over an open view's interface is cast from the main camera; a bus
// under it is tapped (BusEx::ClickBus), a locked slot under it is offered for coins.
// Owned by GameLogic, which calls Update every frame. Main thread only. No camera: taps do
// nothing.
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

class Canvas;
class GameObject;

class TapReader {
public:
    void Bind(GameObject* camera) { mainCamera = camera; }
    void Update();
    // Acts on what lies under a screen point (pixels, origin bottom-left).
    void HandleTap(const glm::vec2& screenPoint);
    // Whether the first touch is over one of `view`'s interface elements.
    static bool TouchIsOver(Canvas& view);

private:
    Handle<GameObject> mainCamera;
};
