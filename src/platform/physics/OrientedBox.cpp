#include "platform/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace {
// A box may be authored flat (a plane to tap on): such an edge gets this half thickness so the
// box still has an inside and an outside.
constexpr float kFlatHalfThickness = 1e-5f;
constexpr float kZeroEdge = 1e-7f;
}  // namespace

OrientedBox OrientedBox::FromLocal(const glm::mat4& localToWorld, glm::vec3 center,
                                   glm::vec3 size) {
    OrientedBox box;
    const glm::mat3 linear(localToWorld);
    box.center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    glm::vec3 edges[3];
    int flat = -1;
    int flatCount = 0;
    for (int i = 0; i < 3; ++i) {
        edges[i] = linear[i] * (0.5f * std::abs(size[i]));
        if (!(glm::length(edges[i]) > kZeroEdge)) {  // also catches NaN
            flat = i;
            ++flatCount;
        }
    }
    if (flatCount == 1) {
        const glm::vec3 normal = glm::cross(edges[(flat + 1) % 3], edges[(flat + 2) % 3]);
        const float length = glm::length(normal);
        if (length > 0) {
            edges[flat] = normal * (kFlatHalfThickness / length);
        } else {
            flatCount = 3;
        }
    }
    box.halfEdges = glm::mat3(edges[0], edges[1], edges[2]);
    const float det = glm::determinant(box.halfEdges);
    const float volumeScale = glm::length(edges[0]) * glm::length(edges[1]) * glm::length(edges[2]);
    // Edges that lie (nearly) in one plane span no volume: a skewed box flattened to nothing.
    if (flatCount > 1 || !std::isfinite(det) || !(std::abs(det) > 1e-6f * volumeScale)) {
        box.degenerate = true;
        box.toUnit = glm::mat3(0.0f);
        return box;
    }
    box.toUnit = glm::inverse(box.halfEdges);
    // A face's normal is the row of the inverse map that belongs to its axis.
    for (int k = 0; k < 3; ++k) {
        box.faceNormals[k] =
            glm::normalize(glm::vec3(box.toUnit[0][k], box.toUnit[1][k], box.toUnit[2][k]));
    }
    for (int j = 0; j < 3; ++j) {
        box.aabbHalf[j] = std::abs(edges[0][j]) + std::abs(edges[1][j]) + std::abs(edges[2][j]);
    }
    return box;
}

bool OrientedBox::Contains(glm::vec3 point) const {
    if (degenerate) return false;
    const glm::vec3 u = toUnit * (point - center);
    return std::abs(u.x) <= 1.0f && std::abs(u.y) <= 1.0f && std::abs(u.z) <= 1.0f;
}

std::optional<OrientedBox::RayHit> OrientedBox::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                        float maxDistance) const {
    const auto entry = Enter(origin, direction, maxDistance);
    if (!entry) return std::nullopt;
    return RayHit{entry->distance, FaceNormal(*entry)};
}

std::optional<OrientedBox::Entry> OrientedBox::Enter(glm::vec3 origin, glm::vec3 direction,
                                                     float maxDistance) const {
    if (degenerate) return std::nullopt;
    // In unit-cube coordinates the box is [-1, 1]^3; the map is affine, so the ray parameter
    // (the world distance along a unit direction) is the same on both sides.
    const glm::vec3 o = toUnit * (origin - center);
    if (std::abs(o.x) <= 1.0f && std::abs(o.y) <= 1.0f && std::abs(o.z) <= 1.0f) {
        return std::nullopt;
    }
    const glm::vec3 d = toUnit * direction;
    float enter = -INFINITY;
    float exit = INFINITY;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (std::abs(o[i]) > 1.0f) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / d[i];
        float t0 = (-1.0f - o[i]) * inverse;
        float t1 = (1.0f - o[i]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
        }
        exit = std::min(exit, t1);
    }
    // The origin is outside, so some slab is entered ahead of or behind it: enterAxis is set.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return std::nullopt;
    return Entry{enter, enterAxis, d[enterAxis] > 0 ? -1.0f : 1.0f};
}

bool OrientedBox::Overlap(const OrientedBox& a, const OrientedBox& b) {
    if (a.degenerate || b.degenerate) return false;
    const glm::vec3 offset = b.center - a.center;
    for (int j = 0; j < 3; ++j) {
        if (std::abs(offset[j]) > a.aabbHalf[j] + b.aabbHalf[j]) return false;
    }
    auto separates = [&](const glm::vec3& axis) {
        float ra = 0;
        float rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += std::abs(glm::dot(a.halfEdges[i], axis));
            rb += std::abs(glm::dot(b.halfEdges[i], axis));
        }
        return std::abs(glm::dot(offset, axis)) > ra + rb;
    };
    for (int k = 0; k < 3; ++k) {
        if (separates(glm::vec3(a.toUnit[0][k], a.toUnit[1][k], a.toUnit[2][k]))) return false;
        if (separates(glm::vec3(b.toUnit[0][k], b.toUnit[1][k], b.toUnit[2][k]))) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.halfEdges[i], b.halfEdges[j]);
            const float limit = 1e-10f * glm::dot(a.halfEdges[i], a.halfEdges[i]) *
                                glm::dot(b.halfEdges[j], b.halfEdges[j]);
            if (glm::dot(axis, axis) <= limit) continue;  // parallel edges: covered by the faces
            if (separates(axis)) return false;
        }
    }
    return true;
}
