#pragma once
// OrientedBox: a collider's box placed in the world: a centre and three half-edge vectors (the
// box is every centre + a*A0 + b*A1 + c*A2 with |a|, |b|, |c| <= 1). The edges need not be
// perpendicular, so a box under a rotated parent with a non-uniform scale stays exact.
// Plain value type, any thread. A box whose edges span no volume (a zero size or scale) is
// "degenerate": it is never hit and never touches anything.
#include <glm/glm.hpp>

#include <optional>

struct OrientedBox {
    glm::vec3 center{0};
    glm::mat3 halfEdges{1.0f};  // columns A0, A1, A2
    glm::mat3 toUnit{1.0f};     // inverse of halfEdges: world offset -> unit-cube coordinates
    glm::vec3 aabbHalf{0};      // half size of the world-aligned box around it
    glm::mat3 faceNormals{1.0f};  // column k: the unit normal of the +k faces
    bool degenerate = false;

    // The box of local centre `center` and size `size` under the object matrix `localToWorld`.
    static OrientedBox FromLocal(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

    bool Contains(glm::vec3 point) const;

    struct RayHit {
        float distance;
        glm::vec3 normal;  // unit, pointing out of the face that was hit
    };
    // Where a ray with unit `direction` enters the box within [0, maxDistance]. A ray that
    // starts inside the box never hits it: it would hit whatever it starts in first.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

    // The same without the normal: a search over many boxes asks FaceNormal only for the one
    // it keeps.
    struct Entry {
        float distance;
        int axis;    // of the face entered, in unit-cube coordinates
        float side;  // -1 or +1: which of the axis's two faces
    };
    std::optional<Entry> Enter(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
    glm::vec3 FaceNormal(const Entry& entry) const { return faceNormals[entry.axis] * entry.side; }

    // True when the two boxes share any point (separating-axis test; touching faces count).
    static bool Overlap(const OrientedBox& a, const OrientedBox& b);

    bool operator==(const OrientedBox& other) const = default;
};
