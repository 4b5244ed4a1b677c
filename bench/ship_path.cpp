// The all-exits walk search of one tap on a 10 x 10 ship board holding 30 passengers: the
// game's search (breadth-first pass + one heap AStar) against the plain-list rules (one
// ordered-list AStar per exit); and the reachability questions of one move's evaluation. Before
// timing, both are run on 10,000 random boards and must give identical walks; the count is printed
// and a mismatch fails the program.
#include "ship/ExitPathFinder.h"
#include "ship/PlainListPathSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct TapBoard {
    PathGrid grid;
    GridPoint tapped;
    std::vector<GridPoint> exits;
    std::vector<GridPoint> waiting;  // passengers outside row 0: each asks after every move
};

// 30 passengers, a few blocked cells and two tunnels on free cells; the tapped passenger stands
// outside row 0 (row-0 passengers need no search).
TapBoard RandomBoard(std::mt19937& rng) {
    constexpr int kSize = 10;
    TapBoard b{PathGrid(kSize, kSize), {}, {}, {}};
    std::vector<int> cells(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    for (int i : cells) b.grid.SetWalkable(i % kSize, i / kSize, true);
    // 30 passengers, 6 blocked, 2 tunnels: 38 cells that cannot be walked.
    std::vector<GridPoint> passengers;
    for (int k = 0; k < 38; ++k) {
        const GridPoint p{cells[k] % kSize, cells[k] / kSize};
        b.grid.SetWalkable(p.x, p.y, false);
        if (k < 30) passengers.push_back(p);
    }
    std::vector<GridPoint> candidates;
    for (const GridPoint& p : passengers)
        if (p.y > 0) candidates.push_back(p);
    b.waiting = candidates;
    b.tapped = candidates[rng() % candidates.size()];
    b.exits = ExitPathFinder::ExitCells(b.grid);
    return b;
}

int CheckIdentical(int boards) {
    std::mt19937 rng(20240601);
    int mismatches = 0;
    int withWalk = 0;
    for (int i = 0; i < boards; ++i) {
        TapBoard b = RandomBoard(rng);
        PlainListPathSearch plain(b.grid);
        auto slow = plain.ShortestExitPath(b.tapped, b.exits);
        auto fast = ExitPathFinder::ShortestExitPath(b.grid, b.tapped, b.exits);
        if (slow.has_value() != fast.has_value() || (slow && *slow != *fast)) ++mismatches;
        if (slow) ++withWalk;
        // The move evaluation's answer for every waiting passenger agrees as well.
        for (const GridPoint& p : b.waiting) {
            const bool plainAble = plain.ShortestExitPath(p, b.exits).has_value();
            if (plainAble != ExitPathFinder::CanReachAnyExit(b.grid, p, b.exits)) ++mismatches;
        }
    }
    std::printf("ship_path: %d random boards, %d with a walk, %d paths or answers differ\n", boards,
                withWalk, mismatches);
    return mismatches;
}

std::vector<TapBoard>& Boards() {
    static std::vector<TapBoard> boards = [] {
        std::mt19937 rng(99);
        std::vector<TapBoard> v;
        for (int i = 0; i < 256; ++i) v.push_back(RandomBoard(rng));
        return v;
    }();
    return boards;
}

void BM_ShipTapPlainList(benchmark::State& state) {
    auto& boards = Boards();
    std::vector<PlainListPathSearch> searches;
    for (auto& b : boards) searches.emplace_back(b.grid);
    size_t i = 0;
    for (auto _ : state) {
        auto& b = boards[i % boards.size()];
        auto path = searches[i % boards.size()].ShortestExitPath(b.tapped, b.exits);
        benchmark::DoNotOptimize(path);
        ++i;
    }
}
BENCHMARK(BM_ShipTapPlainList);

void BM_ShipTapGameSearch(benchmark::State& state) {
    auto& boards = Boards();
    size_t i = 0;
    for (auto _ : state) {
        auto& b = boards[i % boards.size()];
        auto path = ExitPathFinder::ShortestExitPath(b.grid, b.tapped, b.exits);
        benchmark::DoNotOptimize(path);
        ++i;
    }
}
BENCHMARK(BM_ShipTapGameSearch);

// The evaluation after one move: every passenger outside row 0 asks whether any exit can be
// reached (exits in increasing x, stop at the first with a walk).
void BM_ShipMovePlainList(benchmark::State& state) {
    auto& boards = Boards();
    std::vector<PlainListPathSearch> searches;
    for (auto& b : boards) searches.emplace_back(b.grid);
    size_t i = 0;
    for (auto _ : state) {
        auto& b = boards[i % boards.size()];
        auto& search = searches[i % boards.size()];
        int able = 0;
        for (const GridPoint& p : b.waiting) {
            for (const GridPoint& e : b.exits) {
                if (search.FindPath(p, e)) {
                    ++able;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(able);
        ++i;
    }
}
BENCHMARK(BM_ShipMovePlainList);

void BM_ShipMoveGameSearch(benchmark::State& state) {
    auto& boards = Boards();
    size_t i = 0;
    for (auto _ : state) {
        auto& b = boards[i % boards.size()];
        int able = 0;
        for (const GridPoint& p : b.waiting)
            able += ExitPathFinder::CanReachAnyExit(b.grid, p, b.exits);
        benchmark::DoNotOptimize(able);
        ++i;
    }
}
BENCHMARK(BM_ShipMoveGameSearch);

// Runs before the timings, from static initialisation, so a mismatch stops the program.
const int kChecked = [] {
    if (CheckIdentical(10000) != 0) std::exit(1);
    return 1;
}();

}  // namespace
