#pragma once
// RaycastHit: what a ray cast found. The collider pointer stays valid until the end of the frame
// (destruction is deferred); keep a Handle<BoxCollider> to hold on to it longer.
#include <glm/glm.hpp>

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};  // unit, out of the face that was hit
    float distance = 0;   // from the ray's origin, in world units
};
