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

// What makes two renderers share geometry: the shape, its size parameters and how finely its
// curved parts are cut.
struct MeshKey {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec3 size{1};
    glm::vec3 center{0};
    float cornerRadius = 0;
    // Straight segments per quarter turn of the curved parts (0 for shapes without any); see
    // MeshDetailFor.
    int detail = 0;

    // The renderer's shape at kDefaultMeshDetail.
    static MeshKey Of(const MeshRenderer& r);
    bool operator==(const MeshKey&) const = default;
    bool operator<(const MeshKey& o) const;
};

constexpr int kDefaultMeshDetail = 2;
constexpr int kMaxMeshDetail = 4;
// How far a straight segment may fall inside the true curve on screen, in pixels: below a pixel
// the coarser shape draws the same silhouette, and the light is interpolated across it anyway.
constexpr float kCurveTolerancePixels = 0.75f;

// The radius of the key's curved parts in its own units (the rounded box's corners, the round
// section of a cylinder, capsule or sphere); 0 when it has none.
float CurveRadius(const MeshKey& key);
// The coarsest detail whose segments stay within kCurveTolerancePixels of a curve whose radius
// appears `pixels` large, within what the shape supports; 0 for a shape without curves.
int MeshDetailFor(PrimitiveMesh mesh, float pixels);

// Vertices that share position and normal are stored once (the GPU shades each once).
MeshData BuildMesh(const MeshKey& key);
