/*
 * Finds shortest walks by A* with two plain lists over its own copy of the walkability flags.
 * FindPath runs one search, and ShortestExitPath repeats it per exit. Searches reuse the cells:
 * parents are wiped at the start, while g and h are rewritten as a cell enters the open list.
 * Cells point at one another, so the vector must not grow after construction.
 */
#include "ship/PlainListPathSearch.h"

#include "ship/AStar.h"

#include <algorithm>
#include <cstdlib>

PlainListPathSearch::PlainListPathSearch(const PathGrid& grid)
    : width(grid.Width()), height(grid.Height()) {
    cells.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Cell& c = cells[grid.Index(x, y)];
            c.x = x;
            c.y = y;
            c.walkable = grid.Walkable(x, y);
        }
    }
}

PlainListPathSearch::Cell* PlainListPathSearch::At(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<size_t>(y) * width + x];
}

std::optional<std::vector<GridPoint>> PlainListPathSearch::FindPath(GridPoint startPoint,
                                                                    GridPoint endPoint) {
    for (Cell& c : cells) c.parent = nullptr;
    Cell* start = At(startPoint.x, startPoint.y);
    Cell* end = At(endPoint.x, endPoint.y);
    if (!start || !end) return std::nullopt;
    std::vector<Cell*> open{start};
    std::vector<Cell*> closed;
    start->g = 0;
    while (!open.empty()) {
        Cell* cur = open[0];
        // The strict comparison keeps the earliest of equal F, so list order decides between equal
        // walks.
        for (Cell* c : open) {
            if (c->F() < cur->F()) cur = c;
        }
        if (cur == end) {
            std::vector<GridPoint> path;
            // The start has no parent, which ends the walk back; start equal to end gives one
            // cell.
            for (Cell* c = end; c; c = c->parent) path.push_back({c->x, c->y});
            std::reverse(path.begin(), path.end());
            return path;
        }
        open.erase(std::find(open.begin(), open.end(), cur));
        closed.push_back(cur);
        for (int d = 0; d < 4; ++d) {
            Cell* n = At(cur->x + AStar::DirsX[d], cur->y + AStar::DirsY[d]);
            if (!n) continue;
            // The start is never tested, so it may be occupied; any other end has to be walkable.
            if (std::find(closed.begin(), closed.end(), n) != closed.end() || !n->walkable)
                continue;
            const int g = cur->g + 1;
            if (std::find(open.begin(), open.end(), n) != open.end()) {
                if (g < n->g) {
                    n->parent = cur;
                    n->g = g;
                }
            } else {
                n->parent = cur;
                n->g = g;
                // For start (2, 3) and end (2, 0), neighbour (2, 2) gets g 1, h 2 and F 3, while
                // (1, 3) gets F 5.
                n->h = std::abs(n->x - end->x) + std::abs(n->y - end->y);
                open.push_back(n);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<GridPoint>> PlainListPathSearch::ShortestExitPath(
    GridPoint start, const std::vector<GridPoint>& exits) {
    std::optional<std::vector<GridPoint>> best;
    for (const GridPoint& e : exits) {
        auto path = FindPath(start, e);
        if (path && (!best || path->size() < best->size())) best = std::move(path);
    }
    return best;
}
