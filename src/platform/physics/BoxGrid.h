#pragma once
// BoxGrid: a uniform grid over the board plane (x-z) that lists, per cell, the boxes whose
// bounds reach into it, so a ray looks only at the boxes along its way and stops at the first
// cell that holds a hit, and a moving box only at its neighbours. Heights (y) are not gridded:
// a board is flat, and a ray from above crosses few cells.
//
// Built from a list of boxes; indexes into that list. The PhysicsWorld owns one and rebuilds it
// whenever a box changed. Plain data, one thread at a time.
#include "platform/physics/OrientedBox.h"
#include "platform/physics/SlabBox.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class BoxGrid {
public:
    void Build(const std::vector<OrientedBox>& boxes);
    // Box `index` of the list the grid was built from changed. Cheap while the box stays in the
    // cells it was listed in (a piece inching along); otherwise the grid is built again.
    void Moved(const std::vector<OrientedBox>& boxes, int index);

    // A box's world-aligned bounds, padded a little so that rounding never loses a grazing ray.
    struct Bounds {
        glm::vec3 lo, hi;
    };

    struct Hit {
        int index;
        OrientedBox::RayHit hit;
    };
    // The nearest box the ray (unit direction) enters within maxDistance; at equal distances the
    // lowest index.
    bool Raycast(const std::vector<OrientedBox>& boxes, glm::vec3 origin, glm::vec3 direction,
                 float maxDistance, Hit& hit) {
        if (!staleSlabs.empty()) FreshenSlabs(boxes);
        return Walk(boxes, origin, direction, maxDistance, hit);
    }

    // Appends to `out`, in rising order, every box other than `index` whose cells meet the
    // cells of box `index` (a superset of the boxes it overlaps).
    void Neighbours(int index, std::vector<int>& out);

private:
    struct CellRange {
        int x0, z0, x1, z1;
    };
    CellRange Cells(const Bounds& bounds) const;
    bool Inside(const Bounds& bounds) const;
    void FreshenSlabs(const std::vector<OrientedBox>& boxes);
    bool Walk(const std::vector<OrientedBox>& boxes, glm::vec3 origin, glm::vec3 direction,
              float maxDistance, Hit& hit);
    // A fresh mark for one query, so a box listed in several cells is looked at once.
    std::uint32_t NextMark();

    glm::vec2 origin{0};  // corner of cell (0, 0) in (x, z)
    glm::vec2 extent{0};  // size of the whole grid
    glm::vec2 corner{0};  // origin + extent: the far corner
    float cellSize = 1;
    float inverseCellSize = 1;
    int columns = 0, rows = 0;
    std::vector<int> cellStart;  // columns * rows + 1 offsets into cellItems
    std::vector<int> cellItems;
    std::vector<Bounds> bounds;  // per box
    // Per box, what the ray walk tests. A box that moved gets its slab made again by the next
    // ray, not at once, so that steps which move boxes and cast no ray do not pay for it.
    std::vector<SlabBox> slabs;
    std::vector<char> slabStale;  // per box: listed in staleSlabs
    std::vector<int> staleSlabs;
    std::vector<CellRange> ranges;  // per box; empty (x0 > x1) for a degenerate box
    std::vector<std::uint32_t> marks;
    std::uint32_t mark = 0;
};
