#pragma once
// Camera: a perspective view of the world from its object's position and rotation (scale is
// ignored). It looks along its own +z with +y up and +x to the right, in the engine's
// left-handed world (x right, y up, z forward).
//
// Screen points are pixels of the current screen (Screen::Width/Height), origin at the
// bottom-left, y up. ScreenPointToRay starts its ray on the near plane; WorldToScreenPoint gives
// (x, y) in pixels and z = the depth in front of the camera along its view axis (negative
// behind it, where x and y are mirrored and mean nothing).
//
// For drawing: ViewMatrix() maps world to view space (the camera's local frame, +z into the
// screen) and ProjectionMatrix(aspect) maps view space to OpenGL clip space (x right, y up,
// depth -1 at the near plane to +1 at the far plane, w = view z), like glm::lookAtLH with
// glm::perspectiveLH_NO. The renderer's clip space and this class's screen points agree.
//
// Owned by its object. Main thread only. Template keys: "fieldOfView" (vertical, degrees),
// "nearClipPlane", "farClipPlane", "backgroundColor"; out-of-range values log one warning each
// and fall back to the defaults.
#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

#include <glm/glm.hpp>

class Camera final : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNear = 0.3f;
    static constexpr float kDefaultFar = 1000.0f;

    float fieldOfView = kDefaultFieldOfView;  // vertical, degrees, in (0, 180)
    float nearClipPlane = kDefaultNear;       // > 0
    float farClipPlane = kDefaultFar;         // > nearClipPlane
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();

    // Width / height of the current screen (1 for an empty screen).
    static float ScreenAspect();

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // Inverse of WorldToScreenPoint: the world point at pixel (x, y) and depth z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

    const char* TypeName() const override { return "Camera"; }
    void Load(TemplateFields& fields) override;
};
