/*
 * Maps between world space and screen points for a perspective camera, and picks the main camera.
 * Screen points become coordinates from -1 to 1, are scaled by the view's half extents at depth 1,
 * and are then turned and moved by the transform's pose; WorldToScreenPoint runs these steps
 * backwards. Load reads the lens fields and puts defaults in place of unusable ones.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {
// Half extents of the view at depth 1: x and y of a view-space direction per unit of depth.
glm::vec2 HalfExtentsAtUnitDepth(float fieldOfView, float aspect) {
    // The field of view is vertical: 90 degrees at aspect 1.5 gives a half height of 1 and a half
    // width of 1.5.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

glm::vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
}  // namespace

Camera* Camera::Main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

float Camera::ScreenAspect() {
    const glm::vec2 size = ScreenSize();
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // View space is the camera's own frame, so the view matrix is its rigid pose inverted.
    const glm::quat inverseRotation = glm::conjugate(transform().Rotation());
    glm::mat4 view = glm::mat4_cast(inverseRotation);
    // A world point p must become R^-1 * (p - position), so the translation column is the position
    // turned and negated.
    view[3] = glm::vec4(-(inverseRotation * transform().Position()), 1.0f);
    return view;
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec2 size = ScreenSize();
    // On an 800 x 600 screen, (800, 300) becomes (1, 0); y = 0 is the bottom edge.
    const glm::vec2 ndc =
        size.x > 0 && size.y > 0 ? screenPoint / size * 2.0f - 1.0f : glm::vec2(0);
    const glm::vec2 half = HalfExtentsAtUnitDepth(fieldOfView, ScreenAspect());
    const glm::vec3 local(ndc.x * half.x, ndc.y * half.y, 1.0f);  // a point at depth 1
    const glm::quat rotation = transform().Rotation();
    // The ray starts on the near plane, so hit distances count from there and not from the
    // camera's position.
    const glm::vec3 origin = transform().Position() + rotation * (local * nearClipPlane);
    return Ray(origin, rotation * local);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec3 local =
        glm::conjugate(transform().Rotation()) * (worldPoint - transform().Position());
    const glm::vec2 size = ScreenSize();
    if (local.z == 0.0f) return {size * 0.5f, 0.0f};  // in the camera's own plane: no image
    const glm::vec2 half = HalfExtentsAtUnitDepth(fieldOfView, ScreenAspect());
    // Behind the camera local.z is negative and the image comes out mirrored, so callers must
    // check the sign of the returned z.
    const glm::vec2 ndc(local.x / (local.z * half.x), local.y / (local.z * half.y));
    return {(ndc + 1.0f) * 0.5f * size, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const glm::vec2 size = ScreenSize();
    const glm::vec2 point(screenPoint);
    const glm::vec2 ndc = size.x > 0 && size.y > 0 ? point / size * 2.0f - 1.0f : glm::vec2(0);
    const glm::vec2 half = HalfExtentsAtUnitDepth(fieldOfView, ScreenAspect());
    // screenPoint.z is depth along the camera's forward axis, not distance along the ray; at 0 the
    // result is the camera's position.
    const glm::vec3 local(ndc.x * half.x * screenPoint.z, ndc.y * half.y * screenPoint.z,
                          screenPoint.z);
    return transform().Position() + transform().Rotation() * local;
}

void Camera::Load(TemplateFields& fields) {
    fieldOfView = fields.Float("fieldOfView", kDefaultFieldOfView);
    // Written as a negated range so that NaN fails it too.
    if (!(fieldOfView > 0 && fieldOfView < 180)) {
        Log::Warning("Camera: {}: fieldOfView {} is outside (0, 180); using {}", fields.Context(),
                     fieldOfView, kDefaultFieldOfView);
        fieldOfView = kDefaultFieldOfView;
    }
    nearClipPlane = fields.Float("nearClipPlane", kDefaultNear);
    farClipPlane = fields.Float("farClipPlane", kDefaultFar);
    // Both planes fall back together, since one default beside a kept value could still be out of
    // order.
    if (!(nearClipPlane > 0 && farClipPlane > nearClipPlane)) {
        Log::Warning("Camera: {}: clip planes {} .. {} are not 0 < near < far; using {} .. {}",
                     fields.Context(), nearClipPlane, farClipPlane, kDefaultNear, kDefaultFar);
        nearClipPlane = kDefaultNear;
        farClipPlane = kDefaultFar;
    }
    backgroundColor = fields.Color("backgroundColor", backgroundColor);
}
