#include "ship/ExitPathFinder.h"

#include "ship/AStar.h"

#include <cstdint>

namespace {

constexpr int kUnreached = -1;

// Breadth-first distances from the start over walkable cells (the start itself is never
// tested, as in AStar). Distances in moves; kUnreached where no walk exists. stop(cell) is asked
// of each cell when it is first reached; true ends the flood there.
template <typename Stop>
const std::vector<int>& Flood(const PathGrid& grid, GridPoint start, Stop stop) {
    thread_local std::vector<int> dist;
    thread_local std::vector<int> queue;
    const size_t cells = static_cast<size_t>(grid.Width()) * grid.Height();
    dist.assign(cells, kUnreached);
    queue.clear();
    queue.reserve(cells);
    const int startCell = grid.Index(start.x, start.y);
    dist[startCell] = 0;
    queue.push_back(startCell);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cur = queue[head];
        const int cx = cur % grid.Width();
        const int cy = cur / grid.Width();
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + AStar::DirsX[d];
            const int ny = cy + AStar::DirsY[d];
            if (!grid.Walkable(nx, ny)) continue;
            const int n = grid.Index(nx, ny);
            if (dist[n] != kUnreached) continue;
            dist[n] = dist[cur] + 1;
            if (stop(n)) return dist;
            queue.push_back(n);
        }
    }
    return dist;
}

// The exit the all-exits rule keeps: fewest cells, first in the given order among equals.
// Only walkable exits (or the start itself) can end a walk.
int ChooseExit(const PathGrid& grid, GridPoint start, const std::vector<GridPoint>& exits) {
    if (!grid.Inside(start.x, start.y)) return -1;
    const std::vector<int>& dist = Flood(grid, start, [](int) { return false; });
    int best = -1;
    int bestDist = 0;
    for (size_t i = 0; i < exits.size(); ++i) {
        const GridPoint e = exits[i];
        if (!grid.Inside(e.x, e.y)) continue;
        if (!(e == start) && !grid.Walkable(e.x, e.y)) continue;
        const int d = dist[grid.Index(e.x, e.y)];
        if (d == kUnreached) continue;
        if (best < 0 || d < bestDist) {
            best = static_cast<int>(i);
            bestDist = d;
        }
    }
    return best;
}

}  // namespace

std::optional<std::vector<GridPoint>> ExitPathFinder::ShortestExitPath(
    const PathGrid& grid, GridPoint start, const std::vector<GridPoint>& exits) {
    const int best = ChooseExit(grid, start, exits);
    if (best < 0) return std::nullopt;
    return AStar::FindPath(grid, start, exits[best]);
}

bool ExitPathFinder::CanReachAnyExit(const PathGrid& grid, GridPoint start,
                                     const std::vector<GridPoint>& exits) {
    // Only "is there one" matters here, so the flood stops at the first exit it touches.
    if (!grid.Inside(start.x, start.y)) return false;
    const size_t cells = static_cast<size_t>(grid.Width()) * grid.Height();
    thread_local std::vector<uint8_t> isExit;
    isExit.assign(cells, 0);
    for (const GridPoint& e : exits) {
        if (!grid.Inside(e.x, e.y)) continue;
        if (e == start) return true;
        if (grid.Walkable(e.x, e.y)) isExit[grid.Index(e.x, e.y)] = 1;
    }
    bool found = false;
    Flood(grid, start, [&](int cell) { return found = isExit[cell] != 0; });
    return found;
}

std::vector<GridPoint> ExitPathFinder::ExitCells(const PathGrid& grid) {
    std::vector<GridPoint> exits;
    for (int x = 0; x < grid.Width(); ++x) {
        if (grid.Walkable(x, 0)) exits.push_back({x, 0});
    }
    return exits;
}
