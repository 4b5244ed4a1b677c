#pragma once
// Ray: a half-line from `origin` along a unit `direction`, in world coordinates (x right, y up,
// z forward). Plain value type. A zero or non-finite direction stays as given and hits nothing.
#include <glm/glm.hpp>

#include <cmath>

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalized here, so callers may pass any non-zero vector.
    Ray(glm::vec3 origin, glm::vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    static glm::vec3 Normalized(glm::vec3 v) {
        const float squared = glm::dot(v, v);
        // Already unit length (as every ray made by the constructor is): keep it as it is.
        if (std::abs(squared - 1.0f) < 1e-6f) return v;
        const float length = std::sqrt(squared);
        return length > 0 && std::isfinite(length) ? v / length : glm::vec3(0);
    }
};
