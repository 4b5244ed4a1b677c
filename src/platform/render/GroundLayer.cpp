#include "platform/render/GroundLayer.h"

#include <algorithm>

namespace {
// Corners of a horizontal plane differ in height by rounding at most this much (world units).
constexpr float kLevel = 1e-4f;
// What reaches below a plane by less than this on screen may show through it: at most it moves
// the edge where the two meet by that much, as the coarser cut of a curve does.
constexpr float kSlackPixels = 0.5f;

struct View {
    glm::vec3 camera;
    glm::mat4 viewProj;
    glm::vec2 halfViewport;  // pixels per unit of normalised device coordinates
};

struct Box {
    glm::vec3 lo{1e30f}, hi{-1e30f};
    // A plane drawn with the depth test: at the same height it must keep the list's order
    // against the layer, so meeting it there counts as being in the way.
    bool plane = false;
    void Add(glm::vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
};

struct Candidate {
    GroundPiece piece;
    Box box;  // its world rectangle (flat in y)
    bool out = false;
};

// The world box around a shape's own size box; every primitive lies within its size box.
Box WorldBox(const MeshKey& key, const glm::mat4& model, float grow) {
    Box b;
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f);
        b.Add(glm::vec3(model * glm::vec4(key.center + corner * key.size, 1)));
    }
    b.lo -= glm::vec3(grow);
    b.hi += glm::vec3(grow);
    return b;
}

// How long the drop from the plane's height down to the box's bottom is on screen, at the
// box's bottom corners; unbounded when one of them is not in front of the camera.
float DropPixels(const Box& b, float h, const View& view) {
    float longest = 0;
    for (int c = 0; c < 4; ++c) {
        const glm::vec3 bottom(c & 1 ? b.hi.x : b.lo.x, b.lo.y, c & 2 ? b.hi.z : b.lo.z);
        const glm::vec4 p = view.viewProj * glm::vec4(bottom, 1);
        const glm::vec4 q = view.viewProj * glm::vec4(bottom.x, h, bottom.z, 1);
        if (p.w <= 0 || q.w <= 0) return 1e30f;
        const glm::vec2 d = (glm::vec2(p) / p.w - glm::vec2(q) / q.w) * view.halfViewport;
        longest = std::max(longest, glm::length(d));
    }
    return longest;
}

// Whether any part of `b` below the plane lies where the plane stands between it and the
// camera: that part, cast from the camera onto the plane's height, meets the plane's rectangle.
bool InShadow(const Box& b, const Candidate& plane, const View& view) {
    const float h = plane.piece.height;
    if (b.plane ? b.lo.y > h + kLevel : b.lo.y >= h) return false;
    if (!b.plane && DropPixels(b, h, view) < kSlackPixels) return false;
    const glm::vec3 camera = view.camera;
    const float top = std::min(b.hi.y, h);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 p(c & 1 ? b.hi.x : b.lo.x, c & 2 ? top : b.lo.y, c & 4 ? b.hi.z : b.lo.z);
        // p is below h and the camera above it, so the ray from the camera meets h on the way.
        const float t = (camera.y - h) / (camera.y - p.y);
        const glm::vec3 cast = camera + (p - camera) * t;
        lo = glm::min(lo, glm::vec2(cast.x, cast.z));
        hi = glm::max(hi, glm::vec2(cast.x, cast.z));
    }
    return lo.x <= plane.box.hi.x && hi.x >= plane.box.lo.x && lo.y <= plane.box.hi.z &&
           hi.y >= plane.box.lo.z;
}
}  // namespace

std::vector<GroundPiece> FindGroundLayer(const SceneDrawList& list, glm::vec2 viewport) {
    if (!list.camera.found) return {};
    const glm::vec3 camera = list.camera.position;
    const View view{camera, list.camera.projection * list.camera.view, viewport * 0.5f};
    std::vector<Candidate> candidates;
    std::vector<Box> others;
    for (const auto& [key, group] : list.groups) {
        for (size_t i = 0; i < group.solid.size(); ++i) {
            const MeshInstance& inst = group.solid[i];
            if (key.mesh != PrimitiveMesh::Plane) {
                others.push_back(WorldBox(key, inst.model, 0));
                continue;
            }
            Candidate c{{key, i, 0}, {}};
            for (glm::vec2 s :
                 {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
                const glm::vec3 local =
                    key.center + glm::vec3(s.x * key.size.x, 0, s.y * key.size.z) * 0.5f;
                c.box.Add(glm::vec3(inst.model * glm::vec4(local, 1)));
            }
            c.piece.height = c.box.hi.y;
            c.box.plane = true;
            // The plane's face points along its transformed normal (0, 1, 0).
            const bool facesUp = inst.normal1.y > 0;
            if (c.box.hi.y - c.box.lo.y <= kLevel && facesUp && camera.y > c.piece.height)
                candidates.push_back(c);
            else
                others.push_back(c.box);
        }
        for (const MeshInstance& inst : group.outline)
            others.push_back(WorldBox(key, inst.model, std::max(0.0f, inst.emission.w)));
    }
    for (const SpriteQuad& q : list.sprites) {
        Box b;
        for (const glm::vec3& p : q.corners) b.Add(p);
        others.push_back(b);
    }
    // A plane left out is drawn with the depth test and may itself lie in the shadow of another.
    for (bool changed = true; changed;) {
        changed = false;
        for (Candidate& c : candidates) {
            if (c.out) continue;
            const bool shadowed = std::any_of(others.begin(), others.end(),
                                              [&](const Box& b) { return InShadow(b, c, view); });
            if (shadowed) {
                c.out = true;
                others.push_back(c.box);
                changed = true;
            }
        }
    }
    std::vector<GroundPiece> layer;
    for (const Candidate& c : candidates) {
        if (!c.out) layer.push_back(c.piece);
    }
    std::stable_sort(layer.begin(), layer.end(), [](const GroundPiece& a, const GroundPiece& b) {
        return a.height < b.height;
    });
    return layer;
}
