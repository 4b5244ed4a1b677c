#include "platform/render/MeshGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    PrimitiveMesh mesh;
    glm::vec3 size;
    float radius;
};

// Every shape: unit normals, triangles facing the way their normals say, the asked-for extent.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveMeshName(c.mesh)) + " r=" + std::to_string(c.radius));
        MeshKey key;
        key.mesh = c.mesh;
        key.size = c.size;
        key.center = {0, 1, 0};
        key.cornerRadius = c.radius;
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
    }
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
