#include "platform/render/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

struct Case {
    PrimitiveMesh mesh;
    glm::vec3 size;
    float radius;
};

// A point rounded to a fine grid, so corners met from different triangles compare equal.
std::tuple<long, long, long> Spot(glm::vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Every edge, by where its ends lie, belongs to exactly two triangles that run it in opposite
// directions: the surface has no cracks, no flaps and no flipped triangle.
void ExpectWatertight(const MeshData& m) {
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> runs;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto a = Spot(m.vertices.at(m.indices[i + e]).position);
            const auto b = Spot(m.vertices.at(m.indices[i + (e + 1) % 3]).position);
            ++runs[{a, b}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : runs) {
        if (count != 1 || runs.count({edge.second, edge.first}) == 0 ||
            runs.at({edge.second, edge.first}) != 1)
            ++open;
    }
    EXPECT_EQ(open, 0);
}

// Every shape at every detail: unit normals, triangles facing the way their normals say, the
// asked-for extent, a closed surface, and each vertex stored once and used.
TEST(MeshGeometryTest, EveryShapeIsClosedOutwardAndSized) {
    const Case cases[] = {
        {PrimitiveMesh::Box, {1, 2, 3}, 0},
        {PrimitiveMesh::RoundedBox, {1.2f, 0.8f, 2.6f}, 0.2f},
        {PrimitiveMesh::RoundedBox, {1, 1, 1}, 0.5f},
        {PrimitiveMesh::RoundedBox, {1, 1, 1}, 0},
        {PrimitiveMesh::Cylinder, {0.6f, 2, 0.6f}, 0},
        {PrimitiveMesh::Sphere, {1, 0.5f, 2}, 0},
        {PrimitiveMesh::Capsule, {0.5f, 1.6f, 0.5f}, 0},
        {PrimitiveMesh::Plane, {4, 0, 2}, 0},
    };
    for (int detail = 1; detail <= kMaxMeshDetail; ++detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(PrimitiveMeshName(c.mesh)) + " r=" + std::to_string(c.radius) +
                         " detail " + std::to_string(detail));
            MeshKey key;
            key.mesh = c.mesh;
            key.size = c.size;
            key.center = {0, 1, 0};
            key.cornerRadius = c.radius;
            key.detail = detail;
            const MeshData m = BuildMesh(key);
            ASSERT_FALSE(m.vertices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const MeshVertex& v : m.vertices) {
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            const glm::vec3 expected = c.mesh == PrimitiveMesh::Plane ? glm::vec3(4, 0, 2) : c.size;
            for (int a = 0; a < 3; ++a) {
                // Round shapes reach their extent only at sampled angles, never beyond it.
                EXPECT_NEAR(hi[a] - lo[a], expected[a], 0.02f) << "axis " << a;
                EXPECT_NEAR((hi[a] + lo[a]) / 2, key.center[a], 1e-3f) << "axis " << a;
            }
            int inward = 0, degenerate = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                const MeshVertex& a = m.vertices.at(m.indices[i]);
                const MeshVertex& b = m.vertices.at(m.indices[i + 1]);
                const MeshVertex& d = m.vertices.at(m.indices[i + 2]);
                const glm::vec3 n = glm::cross(b.position - a.position, d.position - a.position);
                if (glm::length(n) < 1e-7f) {
                    ++degenerate;
                    continue;
                }
                if (glm::dot(n, a.normal + b.normal + d.normal) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0);
            EXPECT_EQ(degenerate, 0);
            if (c.mesh != PrimitiveMesh::Plane) ExpectWatertight(m);
            std::map<std::tuple<float, float, float, float, float, float>, int> copies;
            std::vector<bool> used(m.vertices.size());
            for (uint32_t i : m.indices) used.at(i) = true;
            for (size_t i = 0; i < m.vertices.size(); ++i) {
                const MeshVertex& v = m.vertices[i];
                ++copies[{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                          v.normal.z}];
                EXPECT_TRUE(used[i]) << "vertex " << i << " is in no triangle";
            }
            EXPECT_EQ(copies.size(), m.vertices.size()) << "a vertex is stored twice";
        }
    }
}

// A rounded box is the inner box grown by its radius: every vertex lies at that distance from
// the inner box, its normal pointing straight away from it, at every detail; and the finer the
// detail, the closer the flat pieces hug the rounding (more triangles, never fewer).
TEST(MeshGeometryTest, RoundedBoxVerticesLieOnTheRoundingAtEveryDetail) {
    MeshKey key;
    key.mesh = PrimitiveMesh::RoundedBox;
    key.size = {1.1f, 0.75f, 2.2f};
    key.cornerRadius = 0.18f;
    const glm::vec3 inner = key.size * 0.5f - glm::vec3(key.cornerRadius);
    size_t previous = 0;
    for (int detail = 1; detail <= kMaxMeshDetail; ++detail) {
        SCOPED_TRACE("detail " + std::to_string(detail));
        key.detail = detail;
        const MeshData m = BuildMesh(key);
        for (const MeshVertex& v : m.vertices) {
            const glm::vec3 out = v.position - glm::clamp(v.position, -inner, inner);
            EXPECT_NEAR(glm::length(out), key.cornerRadius, 1e-5f);
            EXPECT_GT(glm::dot(out / key.cornerRadius, v.normal), 0.9999f);
        }
        EXPECT_GT(m.indices.size(), previous);
        previous = m.indices.size();
    }
}

// The detail picked for a curve of a given size on screen is the coarsest whose segments stay
// within the tolerance, inside what the shape allows; shapes without curves have none.
TEST(MeshGeometryTest, DetailIsTheCoarsestThatKeepsTheCurveWithinTolerance) {
    auto sag = [](float pixels, int detail) {
        return pixels * (1 - std::cos(3.14159265f / 4 / static_cast<float>(detail)));
    };
    const PrimitiveMesh curved[] = {PrimitiveMesh::RoundedBox, PrimitiveMesh::Cylinder,
                                    PrimitiveMesh::Sphere, PrimitiveMesh::Capsule};
    const float sizes[] = {0.0f, 0.5f, 2.0f, 2.6f, 5.0f, 9.0f, 12.0f, 30.0f, 500.0f};
    for (PrimitiveMesh mesh : curved) {
        int last = 0;
        for (float pixels : sizes) {
            SCOPED_TRACE(std::string(PrimitiveMeshName(mesh)) + " " + std::to_string(pixels));
            const int d = MeshDetailFor(mesh, pixels);
            ASSERT_GE(d, 1);
            ASSERT_LE(d, kMaxMeshDetail);
            EXPECT_GE(d, last);  // a larger curve never gets a coarser cut
            last = d;
            if (d < kMaxMeshDetail) {
                EXPECT_LE(sag(pixels, d), kCurveTolerancePixels);
            }
            // One step coarser would show, unless the shape allows nothing coarser.
            if (d > 1 && sag(pixels, d - 1) <= kCurveTolerancePixels) {
                EXPECT_EQ(MeshDetailFor(mesh, 0), d);
            }
        }
        EXPECT_EQ(MeshDetailFor(mesh, 1e6f), kMaxMeshDetail);
    }
    // Round shapes keep at least eight sides even when tiny; a rounded box may go to one strip.
    EXPECT_EQ(MeshDetailFor(PrimitiveMesh::RoundedBox, 0.5f), 1);
    EXPECT_EQ(MeshDetailFor(PrimitiveMesh::Capsule, 0.5f), 2);
    EXPECT_EQ(MeshDetailFor(PrimitiveMesh::Box, 500), 0);
    EXPECT_EQ(MeshDetailFor(PrimitiveMesh::Plane, 500), 0);
}

// Renderers with the same shape share geometry; a different size or radius does not.
TEST(MeshGeometryTest, KeysSeparateShapesThatLookDifferent) {
    MeshRenderer a, b;
    a.mesh = b.mesh = PrimitiveMesh::RoundedBox;
    EXPECT_EQ(MeshKey::Of(a), MeshKey::Of(b));
    b.cornerRadius = 0.3f;
    EXPECT_NE(MeshKey::Of(a), MeshKey::Of(b));
    EXPECT_TRUE(MeshKey::Of(a) < MeshKey::Of(b) || MeshKey::Of(b) < MeshKey::Of(a));
    // The corner radius means nothing to a plain box.
    a.mesh = b.mesh = PrimitiveMesh::Box;
    EXPECT_EQ(MeshKey::Of(a), MeshKey::Of(b));
}

}  // namespace
