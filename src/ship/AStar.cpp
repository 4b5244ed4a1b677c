#include "ship/AStar.h"

#include "ship/NodeGrid.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Per-cell bookkeeping of one search. A generation stamp marks the cells touched by the current
// search, so nothing is cleared between searches.
struct SearchScratch {
    enum : uint8_t { Unseen = 0, Open = 1, Closed = 2 };
    struct Entry {
        int f;
        int seq;  // opening order: the place the cell would hold in an ordered open list
        int cell;
        int g;  // the G this entry was pushed with; an entry with an outdated G is skipped
    };

    std::vector<uint32_t> stamp;
    std::vector<uint8_t> state;
    std::vector<int> g;
    std::vector<int> seq;
    std::vector<int> parent;
    std::vector<Entry> heap;
    uint32_t generation = 0;

    void Begin(size_t cells) {
        if (stamp.size() < cells) {
            stamp.assign(cells, 0);
            state.resize(cells);
            g.resize(cells);
            seq.resize(cells);
            parent.resize(cells);
            generation = 0;
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
        heap.clear();
    }
    uint8_t StateOf(int cell) const {
        return stamp[cell] == generation ? state[cell] : uint8_t{Unseen};
    }
    void Touch(int cell, uint8_t s) {
        stamp[cell] = generation;
        state[cell] = s;
    }
};

// Min-heap on (f, seq): seq is unique per cell and a cell's live entry carries its seq, so the
// top is the cell an ordered list scan would choose.
bool After(const SearchScratch::Entry& a, const SearchScratch::Entry& b) {
    return a.f != b.f ? a.f > b.f : a.seq > b.seq;
}

thread_local SearchScratch scratch;

}  // namespace

std::optional<std::vector<GridPoint>> AStar::FindPath(const PathGrid& grid, GridPoint start,
                                                      GridPoint end) {
    if (!grid.Inside(start.x, start.y) || !grid.Inside(end.x, end.y)) return std::nullopt;
    const int width = grid.Width();
    scratch.Begin(static_cast<size_t>(width) * grid.Height());
    auto& s = scratch;
    const int startCell = grid.Index(start.x, start.y);
    const int endCell = grid.Index(end.x, end.y);
    int nextSeq = 0;

    s.Touch(startCell, SearchScratch::Open);
    s.g[startCell] = 0;
    s.seq[startCell] = nextSeq++;
    s.parent[startCell] = -1;
    s.heap.push_back({0, s.seq[startCell], startCell, 0});

    while (!s.heap.empty()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), After);
        const SearchScratch::Entry top = s.heap.back();
        s.heap.pop_back();
        const int cur = top.cell;
        if (s.StateOf(cur) != SearchScratch::Open || top.g != s.g[cur]) continue;
        if (cur == endCell) {
            std::vector<GridPoint> path;
            for (int c = cur; c != -1; c = s.parent[c]) path.push_back({c % width, c / width});
            std::reverse(path.begin(), path.end());
            return path;
        }
        s.state[cur] = SearchScratch::Closed;
        const int cx = cur % width;
        const int cy = cur / width;
        const int ng = s.g[cur] + 1;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + DirsX[d];
            const int ny = cy + DirsY[d];
            if (!grid.Inside(nx, ny)) continue;
            const int n = grid.Index(nx, ny);
            const uint8_t st = s.StateOf(n);
            if (st == SearchScratch::Closed || !grid.Walkable(nx, ny)) continue;
            if (st == SearchScratch::Open) {
                if (ng >= s.g[n]) continue;
                s.g[n] = ng;
                s.parent[n] = cur;
            } else {
                s.Touch(n, SearchScratch::Open);
                s.g[n] = ng;
                s.parent[n] = cur;
                s.seq[n] = nextSeq++;
            }
            const int h = std::abs(nx - end.x) + std::abs(ny - end.y);
            s.heap.push_back({ng + h, s.seq[n], n, ng});
            std::push_heap(s.heap.begin(), s.heap.end(), After);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Node*>> AStar::FindPath(NodeGrid& grid, Node* start, Node* end) {
    if (!start || !end) return std::nullopt;
    auto points = FindPath(grid.Walkability(), {start->X, start->Y}, {end->X, end->Y});
    if (!points) return std::nullopt;
    std::vector<Node*> path;
    path.reserve(points->size());
    for (const GridPoint& p : *points) path.push_back(grid.At(p.x, p.y));
    // Leave the cells' search fields as a search over the cells would have.
    for (size_t i = 1; i < path.size(); ++i) {
        path[i]->Parent = path[i - 1];
        path[i]->G = static_cast<int>(i);
        path[i]->H = std::abs(path[i]->X - end->X) + std::abs(path[i]->Y - end->Y);
    }
    path[0]->G = 0;
    return path;
}
