#pragma once
// ShipTapPicker: where a ship-mode tap meets the engine's ray casts and the interface's hit
// tests. The level asks two questions of a touch: does it lie over an element of an open
// interface canvas, and which collider does the ray from the main camera through it hit first.
// The default picker asks the engine's collision layer (a ray through the main camera's Camera)
// and the interface layer (hit test of the canvas); a camera object without a Camera hits
// nothing (said once in the log).
// Tests install their own picker through the seam (see Seam); the engine-backed one is the
// fallback. Main thread.
#include "platform/core/Seam.h"

#include <glm/glm.hpp>

class Canvas;
class GameObject;

class IShipTapPicker {
public:
    virtual ~IShipTapPicker() = default;
    // The object of the first enabled collider along the ray from `camera` through the screen
    // point (pixels, origin bottom-left); null when the ray hits nothing.
    virtual GameObject* PickObject(GameObject& camera, const glm::vec2& screenPoint) = 0;
    // Whether the screen point lies over an element of the canvas.
    virtual bool OverInterface(Canvas& canvas, const glm::vec2& screenPoint) = 0;
};

// Fallback() is the engine-backed picker, whatever is installed (tests mix it with their own
// answers).
using ShipTapPicker = Seam<IShipTapPicker>;
template <>
IShipTapPicker& ShipTapPicker::Fallback();
