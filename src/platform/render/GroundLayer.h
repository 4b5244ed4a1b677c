#pragma once
// GroundLayer: the flat planes of a frame that lie beneath everything drawn with them, so the
// renderer can paint them first, lowest first, with no depth test and no depth writes: on a
// software GPU the depth work is a large share of shading a ground that fills the screen.
//
// Why that is safe: seen from a camera above a horizontal plane, every point above the plane
// is nearer than the plane along the ray through it, so only what reaches below the plane can
// be hidden by it. A plane joins the layer when it is horizontal, faces up, the camera is
// above it, and nothing else in the list (solids, outlines, sprites, the other planes) has any
// part below it inside its shadow, that is, where the plane stands between that part and the
// camera. What reaches below by less than half a pixel on screen does not count: at most it
// moves the edge where it meets the plane by that much. Planes in the layer cover one another
// in height order, which is what the depth test would have given them.
//
// Pure computation on a SceneDrawList; any thread.
#include "platform/render/SceneDrawList.h"

#include <cstddef>
#include <vector>

struct GroundPiece {
    MeshKey key;      // the plane's group in SceneDrawList::groups
    size_t instance;  // index into that group's solids
    float height;     // world y
};

// The layer in drawing order: lowest first; planes at one height keep the list's order (group
// order, then instance order), so a later one still covers an earlier one where they meet.
// `viewport` is the size in pixels the list was gathered for.
std::vector<GroundPiece> FindGroundLayer(const SceneDrawList& list, glm::vec2 viewport);
