#pragma once
// Physics: ray casts against the box colliders of the current engine.
//
// A ray hits only colliders that are enabled on active objects (triggers included) and returns
// the nearest one within `maxDistance` (infinite by default). A ray that starts inside a box
// passes through that box without hitting it, so a piece may cast from points inside its own
// collider. Ties at one distance go to the collider enabled first, so results are repeatable.
// A zero, non-finite direction or a negative distance hits nothing. Main thread only.
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <optional>

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = kInfinity) {
        return Raycast(Ray(origin, direction), maxDistance);
    }
};
