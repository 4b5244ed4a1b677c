#include "platform/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Boxes are listed a little beyond their bounds, so a ray or a box grazing a cell edge is never
// missed by rounding; the exact tests decide.
float Margin(float coordinate) {
    return 1e-4f * (1.0f + std::abs(coordinate));
}
constexpr int kMaxCellsPerSide = 64;

// The cell (0 .. count - 1) that a distance of `cells` cell sizes from the grid's edge falls in;
// outside the grid, the nearest. Clamped before the cast, so that a far or NaN value never
// overflows the int, and no floor call is needed for values that are not negative.
int CellIndex(float cells, int count) {
    if (!(cells > 0)) return 0;
    const float last = static_cast<float>(count - 1);
    return cells >= last ? count - 1 : static_cast<int>(cells);
}

inline BoxGrid::Bounds PaddedBounds(const OrientedBox& box) {
    glm::vec3 pad;
    for (int a = 0; a < 3; ++a) pad[a] = box.aabbHalf[a] + Margin(box.center[a]);
    return {box.center - pad, box.center + pad};
}
}  // namespace

void BoxGrid::Build(const std::vector<OrientedBox>& boxes) {
    const size_t n = boxes.size();
    ranges.assign(n, CellRange{0, 0, -1, -1});
    bounds.resize(n);
    for (size_t i = 0; i < n; ++i) bounds[i] = PaddedBounds(boxes[i]);
    slabs.resize(n);
    slabStale.assign(n, 1);
    staleSlabs.resize(n);
    std::iota(staleSlabs.begin(), staleSlabs.end(), 0);
    marks.assign(n, 0);
    mark = 0;
    columns = rows = 0;
    cellStart.assign(1, 0);
    cellItems.clear();

    glm::vec2 lo(INFINITY), hi(-INFINITY);
    int counted = 0;
    for (const OrientedBox& box : boxes) {
        if (box.degenerate) continue;
        const Bounds& b = bounds[&box - boxes.data()];
        lo = glm::min(lo, glm::vec2(b.lo.x, b.lo.z));
        hi = glm::max(hi, glm::vec2(b.hi.x, b.hi.z));
        ++counted;
    }
    if (counted == 0) return;
    const glm::vec2 size = hi - lo;
    // Cells somewhat smaller than one box's share of the board (measured fastest for boards of
    // pieces), with a cap on the cell count for boxes spread far apart.
    cellSize = std::max({std::sqrt(size.x * size.y / static_cast<float>(counted)) * 0.6f,
                         size.x / kMaxCellsPerSide, size.y / kMaxCellsPerSide, 1e-3f});
    columns = std::clamp(static_cast<int>(std::ceil(size.x / cellSize)), 1, kMaxCellsPerSide);
    rows = std::clamp(static_cast<int>(std::ceil(size.y / cellSize)), 1, kMaxCellsPerSide);
    origin = lo;
    extent = glm::vec2(static_cast<float>(columns), static_cast<float>(rows)) * cellSize;
    extent = glm::max(extent, size);  // rounding must not leave the far edge outside
    corner = origin + extent;
    inverseCellSize = 1 / cellSize;

    cellStart.assign(static_cast<size_t>(columns * rows) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (boxes[i].degenerate) continue;
        const CellRange r = ranges[i] = Cells(bounds[i]);
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x) ++cellStart[z * columns + x + 1];
        }
    }
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    cellItems.resize(cellStart.back());
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i) {  // rising index within each cell
        const CellRange& r = ranges[i];
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x)
                cellItems[fill[z * columns + x]++] = static_cast<int>(i);
        }
    }
}

void BoxGrid::Moved(const std::vector<OrientedBox>& boxes, int index) {
    const size_t i = static_cast<size_t>(index);
    const size_t n = slabStale.size();  // the box count at the last Build
    if (i >= n || boxes.size() != n) return Build(boxes);
    const OrientedBox& box = boxes[i];
    const bool wasListed = ranges[i].x0 <= ranges[i].x1;
    if (box.degenerate) {
        if (wasListed) return Build(boxes);
        bounds[i] = PaddedBounds(box);  // listed nowhere: no ray tests its slab
        return;
    }
    const Bounds b = PaddedBounds(box);
    if (!wasListed || columns == 0 || !Inside(b)) return Build(boxes);
    const CellRange r = Cells(b);
    const CellRange& old = ranges[i];
    if (r.x0 != old.x0 || r.z0 != old.z0 || r.x1 != old.x1 || r.z1 != old.z1) return Build(boxes);
    bounds[i] = b;
    if (!slabStale[i]) {
        slabStale[i] = 1;
        staleSlabs.push_back(index);
    }
}

void BoxGrid::FreshenSlabs(const std::vector<OrientedBox>& boxes) {
    for (const int i : staleSlabs) {
        slabs[i] = SlabBox::Of(boxes[i]);
        slabStale[i] = 0;
    }
    staleSlabs.clear();
}

bool BoxGrid::Inside(const Bounds& b) const {
    return b.lo.x >= origin.x && b.lo.z >= origin.y && b.hi.x <= corner.x && b.hi.z <= corner.y;
}

BoxGrid::CellRange BoxGrid::Cells(const Bounds& b) const {
    auto cell = [&](float value, float start, int count) {
        return CellIndex((value - start) / cellSize, count);
    };
    return {cell(b.lo.x, origin.x, columns), cell(b.lo.z, origin.y, rows),
            cell(b.hi.x, origin.x, columns), cell(b.hi.z, origin.y, rows)};
}

std::uint32_t BoxGrid::NextMark() {
    if (++mark == 0) {
        std::fill(marks.begin(), marks.end(), 0u);
        mark = 1;
    }
    return mark;
}

bool BoxGrid::Walk(const std::vector<OrientedBox>& boxes, glm::vec3 o, glm::vec3 d,
                   float maxDistance, Hit& hit) {
    if (columns == 0) return false;
    // 1 / direction, infinite on a still axis (division by zero is exact in IEEE arithmetic).
    const glm::vec3 inverse = 1.0f / d;
    // The stretch of the ray over the grid's rectangle; no box lies outside it. A ray from
    // inside the rectangle (a piece looking ahead) starts at once and runs until the walk
    // leaves the grid.
    float t0 = 0, t1 = maxDistance;
    auto clip = [&](float ro, float inv, float lo, float hi) {
        if (std::isinf(inv)) return ro >= lo && ro <= hi;
        float ta = (lo - ro) * inv, tb = (hi - ro) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return true;
    };
    const bool inside = o.x >= origin.x && o.x <= corner.x && o.z >= origin.y && o.z <= corner.y;
    if (!inside && (!clip(o.x, inverse.x, origin.x, corner.x) ||
                    !clip(o.z, inverse.z, origin.y, corner.y) || t0 > t1)) {
        return false;
    }

    // Walk the cells along the ray (Amanatides and Woo), nearest first. Per axis: the cell, its
    // step, the ray distance at which the walk crosses into the next column or row, and the
    // distance to cross one whole cell; a still axis is never crossed.
    int cellX = CellIndex((o.x + d.x * t0 - origin.x) * inverseCellSize, columns);
    int cellZ = CellIndex((o.z + d.z * t0 - origin.y) * inverseCellSize, rows);
    int stepX = 0, stepZ = 0;
    float nextX = INFINITY, nextZ = INFINITY, acrossX = 0, acrossZ = 0;
    if (!std::isinf(inverse.x)) {
        stepX = d.x > 0 ? 1 : -1;
        const float edge = origin.x + static_cast<float>(cellX + (d.x > 0)) * cellSize;
        nextX = (edge - o.x) * inverse.x;
        acrossX = cellSize * std::abs(inverse.x);
    }
    if (!std::isinf(inverse.z)) {
        stepZ = d.z > 0 ? 1 : -1;
        const float edge = origin.y + static_cast<float>(cellZ + (d.z > 0)) * cellSize;
        nextZ = (edge - o.z) * inverse.z;
        acrossZ = cellSize * std::abs(inverse.z);
    }

    const SlabRay ray(o, d);
    const std::uint32_t m = NextMark();
    int bestIndex = -1;
    float limit = maxDistance;
    // The walk ends at the first cell edge past `reach`: the far end of the ray over the grid,
    // or the nearest hit so far. A hit before a cell's far edge cannot be beaten by anything in
    // later cells: any box the ray meets earlier is listed in a cell already walked through.
    float reach = t1;
    // Local views: the compiler could otherwise reload every vector after each store.
    const int* starts = cellStart.data();
    const int* items = cellItems.data();
    const SlabBox* slab = slabs.data();
    std::uint32_t* seen = marks.data();
    const unsigned width = static_cast<unsigned>(columns), height = static_cast<unsigned>(rows);
    for (;;) {
        const unsigned c = static_cast<unsigned>(cellZ) * width + static_cast<unsigned>(cellX);
        for (const int *k = items + starts[c], *end = items + starts[c + 1]; k != end; ++k) {
            const int b = *k;
            if (seen[b] == m) continue;
            seen[b] = m;
            const float distance = slab[b].Enter(ray, limit);
            if (!(distance <= limit)) continue;
            // Not nearer means as near: the lower index wins, whichever cell showed it first.
            if (bestIndex < 0 || distance < limit || b < bestIndex) {
                bestIndex = b;
                limit = distance;
                reach = std::min(reach, limit);
            }
        }
        if (nextX < nextZ) {
            if (nextX > reach) break;
            cellX += stepX;
            if (static_cast<unsigned>(cellX) >= width) break;
            nextX += acrossX;
        } else {
            if (nextZ > reach) break;
            cellZ += stepZ;
            if (static_cast<unsigned>(cellZ) >= height) break;
            nextZ += acrossZ;
        }
    }
    if (bestIndex < 0) return false;
    const OrientedBox::Entry entry = slab[bestIndex].EntryAt(ray, limit);
    hit = Hit{bestIndex, {entry.distance, boxes[bestIndex].FaceNormal(entry)}};
    return true;
}

void BoxGrid::Neighbours(int index, std::vector<int>& out) {
    const CellRange r = ranges[index];
    const std::uint32_t m = NextMark();
    marks[index] = m;
    const size_t first = out.size();
    for (int z = r.z0; z <= r.z1; ++z) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const int c = z * columns + x;
            for (int k = cellStart[c]; k < cellStart[c + 1]; ++k) {
                const int b = cellItems[k];
                if (marks[b] == m) continue;
                marks[b] = m;
                out.push_back(b);
            }
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}
