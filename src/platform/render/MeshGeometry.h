#pragma once
// MeshGeometry: the triangles of the primitive solids a MeshRenderer names, built on the CPU in
// the renderer's local frame (already sized and offset, so instances share one buffer per
// distinct shape). Unit normals pointing out; every triangle's (b - a) x (c - a) points out too
// (which, in the left-handed world, is clockwise on screen seen from outside).
// Pure computation, no GPU; any thread.
#include "platform/render/MeshRenderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

// What makes two renderers share geometry: the shape and its size parameters.
struct MeshKey {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec3 size{1};
    glm::vec3 center{0};
    float cornerRadius = 0;

    static MeshKey Of(const MeshRenderer& r);
    bool operator==(const MeshKey&) const = default;
    bool operator<(const MeshKey& o) const;
};

MeshData BuildMesh(const MeshKey& key);
