#include "platform/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// Boxes are listed a little beyond their bounds, so a ray or a box grazing a cell edge is never
// missed by rounding; the exact tests decide.
float Margin(float coordinate) {
    return 1e-4f * (1.0f + std::abs(coordinate));
}
constexpr int kMaxCellsPerSide = 64;

// Whether the ray can meet the world-aligned bounds of `box` within `limit`: a cheap test that
// spares most exact ones. `inverse` holds 1 / direction (infinity on a still axis).
bool MayHit(const OrientedBox& box, glm::vec3 o, glm::vec3 inverse, float limit) {
    float lo = 0, hi = limit;
    for (int a = 0; a < 3; ++a) {
        const float c = box.center[a] - o[a];
        const float h = box.aabbHalf[a] + Margin(box.center[a]);
        if (std::isinf(inverse[a])) {
            if (std::abs(c) > h) return false;
            continue;
        }
        float t0 = (c - h) * inverse[a], t1 = (c + h) * inverse[a];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}
}  // namespace

void BoxGrid::Build(const std::vector<OrientedBox>& boxes) {
    const size_t n = boxes.size();
    ranges.assign(n, CellRange{0, 0, -1, -1});
    marks.assign(n, 0);
    mark = 0;
    columns = rows = 0;
    cellStart.assign(1, 0);
    cellItems.clear();

    glm::vec2 lo(INFINITY), hi(-INFINITY);
    int counted = 0;
    for (const OrientedBox& box : boxes) {
        if (box.degenerate) continue;
        const glm::vec2 c(box.center.x, box.center.z);
        const glm::vec2 h(box.aabbHalf.x + Margin(c.x), box.aabbHalf.z + Margin(c.y));
        lo = glm::min(lo, c - h);
        hi = glm::max(hi, c + h);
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

    cellStart.assign(static_cast<size_t>(columns * rows) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (boxes[i].degenerate) continue;
        const CellRange r = ranges[i] = Cells(boxes[i]);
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

BoxGrid::CellRange BoxGrid::Cells(const OrientedBox& box) const {
    auto cell = [&](float value, float start, int count) {
        return std::clamp(static_cast<int>(std::floor((value - start) / cellSize)), 0, count - 1);
    };
    const float cx = box.center.x, cz = box.center.z;
    const float hx = box.aabbHalf.x + Margin(cx), hz = box.aabbHalf.z + Margin(cz);
    return {cell(cx - hx, origin.x, columns), cell(cz - hz, origin.y, rows),
            cell(cx + hx, origin.x, columns), cell(cz + hz, origin.y, rows)};
}

std::uint32_t BoxGrid::NextMark() {
    if (++mark == 0) {
        std::fill(marks.begin(), marks.end(), 0u);
        mark = 1;
    }
    return mark;
}

std::optional<BoxGrid::Hit> BoxGrid::Raycast(const std::vector<OrientedBox>& boxes, glm::vec3 o,
                                             glm::vec3 d, float maxDistance) {
    if (columns == 0) return std::nullopt;
    // The stretch of the ray over the grid's rectangle; no box lies outside it.
    float t0 = 0, t1 = maxDistance;
    const float ro[2] = {o.x, o.z}, rd[2] = {d.x, d.z};
    for (int a = 0; a < 2; ++a) {
        const float lo = origin[a], hi = origin[a] + extent[a];
        if (rd[a] == 0.0f) {
            if (ro[a] < lo || ro[a] > hi) return std::nullopt;
            continue;
        }
        float ta = (lo - ro[a]) / rd[a], tb = (hi - ro[a]) / rd[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return std::nullopt;

    // Walk the cells along the ray (Amanatides and Woo), nearest first.
    int cell[2];
    int step[2];
    float next[2];    // ray distance at which the walk crosses into the next column / row
    float across[2];  // ray distance to cross one whole cell
    const int counts[2] = {columns, rows};
    for (int a = 0; a < 2; ++a) {
        const float start = ro[a] + rd[a] * t0;
        cell[a] = std::clamp(static_cast<int>(std::floor((start - origin[a]) / cellSize)), 0,
                             counts[a] - 1);
        if (rd[a] == 0.0f) {
            step[a] = 0;
            next[a] = INFINITY;
            across[a] = INFINITY;
        } else {
            step[a] = rd[a] > 0 ? 1 : -1;
            const float edge = origin[a] + static_cast<float>(cell[a] + (rd[a] > 0)) * cellSize;
            next[a] = (edge - ro[a]) / rd[a];
            across[a] = cellSize / std::abs(rd[a]);
        }
    }

    const glm::vec3 inverse(d.x != 0 ? 1 / d.x : INFINITY, d.y != 0 ? 1 / d.y : INFINITY,
                            d.z != 0 ? 1 / d.z : INFINITY);
    const std::uint32_t m = NextMark();
    std::optional<Hit> best;
    for (;;) {
        const int c = cell[1] * columns + cell[0];
        for (int k = cellStart[c]; k < cellStart[c + 1]; ++k) {
            const int b = cellItems[k];
            if (marks[b] == m) continue;
            marks[b] = m;
            const float limit = best ? best->hit.distance : maxDistance;
            if (!MayHit(boxes[b], o, inverse, limit)) continue;
            auto hit = boxes[b].Raycast(o, d, limit);
            if (!hit) continue;
            if (!best || hit->distance < best->hit.distance ||
                (hit->distance == best->hit.distance && b < best->index)) {
                best = Hit{b, *hit};
            }
        }
        // A hit before this cell's far edge cannot be beaten by anything in later cells: any
        // box the ray meets earlier is listed in a cell the walk has already been through.
        const int a = next[0] < next[1] ? 0 : 1;
        const float exit = next[a];
        if (best && best->hit.distance < exit) break;
        if (exit > t1) break;
        cell[a] += step[a];
        if (cell[a] < 0 || cell[a] >= counts[a]) break;
        next[a] += across[a];
    }
    return best;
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
