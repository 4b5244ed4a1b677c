#pragma once
// ShipTapReader: turns a touch on the ship-mode board into a passenger's tap: a touch over an
// open interface is left alone; otherwise the ray from the level's camera through the touch
// finds the passenger under it (through the ShipTapPicker seam). Owned by ShipGameLogic, which
// answers the interface manager's question with it. Main thread. No camera: no tap.
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

class Canvas;
class GameObject;

class ShipTapReader {
public:
    void SetCamera(GameObject* camera);
    // A touch began at this screen point.
    void TapAt(const glm::vec2& screenPoint);
    // Whether the last touch lies over an element of that canvas.
    bool OverInterface(Canvas& canvas) const;

private:
    Handle<GameObject> camera;
    glm::vec2 tapPoint{0};
};
