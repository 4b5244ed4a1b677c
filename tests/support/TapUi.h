#pragma once
// TapUi: taps an interface element the way a player does, at the centre of its rectangle on
// the screen, through the driver's touch path (hit testing, blocking panels and all). The path
// is the element's full path from a scene root ("Canvas/FinishView/OpenAnim/Next"). Fails the
// current test, and returns false, when the element is missing or hidden.
#include "platform/loop/HeadlessDriver.h"

#include <glm/vec2.hpp>

#include <string>

class GameObject;

// The screen point at the centre of an element's rectangle.
glm::vec2 UiCentre(GameObject& element);

bool TapUi(HeadlessDriver& driver, const std::string& path);
