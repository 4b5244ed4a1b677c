#include "ship/AStar.h"

#include "ship/ExitPathFinder.h"
#include "ship/PlainListPathSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Rows top to bottom starting at row 0 (the exit row): '.' free, anything else not walkable.
// 'S' marks the walker's cell.
struct Board {
    PathGrid grid;
    GridPoint start;
};

Board Parse(const std::vector<std::string>& rows) {
    Board b{PathGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())), {}};
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            b.grid.SetWalkable(x, y, rows[y][x] == '.');
            if (rows[y][x] == 'S') b.start = {x, y};
        }
    }
    return b;
}

std::vector<GridPoint> Path(std::initializer_list<GridPoint> points) {
    return points;
}

}  // namespace

// A passenger in row 1 under a free exit cell walks two cells: its own and the exit.
TEST(AStarTest, RowOneUnderFreeCellIsTwoNodePath) {
    Board b = Parse({"...", ".S.", "..."});
    auto path =
        ExitPathFinder::ShortestExitPath(b.grid, b.start, ExitPathFinder::ExitCells(b.grid));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Path({{1, 1}, {1, 0}}));
}

// Two exits equally far: the walk goes to the smaller x.
TEST(AStarTest, EqualExitsPickSmallestX) {
    //           x: 0123456
    Board b = Parse({"P.PPP.P",  //
                     "P..S..P",  //
                     "PPPPPPP"});
    // Exits at x = 1 and x = 5; the walker at x = 3 is three moves from each.
    auto exits = ExitPathFinder::ExitCells(b.grid);
    ASSERT_EQ(exits.size(), 2u);
    auto path = ExitPathFinder::ShortestExitPath(b.grid, b.start, exits);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Path({{3, 1}, {2, 1}, {1, 1}, {1, 0}}));
    // Listing the exits the other way round hands the tie to the first one listed.
    std::vector<GridPoint> reversed(exits.rbegin(), exits.rend());
    EXPECT_EQ(ExitPathFinder::ShortestExitPath(b.grid, b.start, reversed)->back(),
              (GridPoint{5, 0}));
}

// Tunnels, passengers and blocked cells are never walked, and an occupied exit never ends one.
TEST(AStarTest, OccupiedCellsAreNeverPartOfAWalk) {
    // 'T' tunnel, 'P' passenger, '#' blocked; the only way out goes round them to x = 4.
    Board b = Parse({"PPTP.",  //
                     "S.#..",  //
                     "....."});
    auto exits = ExitPathFinder::ExitCells(b.grid);
    auto path = ExitPathFinder::ShortestExitPath(b.grid, b.start, exits);
    ASSERT_TRUE(path);
    for (size_t i = 1; i < path->size(); ++i) {
        EXPECT_TRUE(b.grid.Walkable((*path)[i].x, (*path)[i].y)) << "step " << i;
    }
    EXPECT_EQ(path->back(), (GridPoint{4, 0}));
    // Straight at the passenger's cell above: no walk ends there.
    EXPECT_FALSE(AStar::FindPath(b.grid, b.start, {0, 0}));
}

// With no free exit cell nobody outside row 0 can leave.
TEST(AStarTest, NoFreeExitMeansNoWalk) {
    Board b = Parse({"P#P", "...", ".S."});
    auto exits = ExitPathFinder::ExitCells(b.grid);
    EXPECT_TRUE(exits.empty());
    EXPECT_FALSE(ExitPathFinder::ShortestExitPath(b.grid, b.start, exits));
    EXPECT_FALSE(ExitPathFinder::CanReachAnyExit(b.grid, b.start, exits));
}

// Among equally short walks on an open board the move order and the open-list order decide:
// the cell opened first among equal F wins, so the walk is the same every time.
TEST(AStarTest, TieBreaksFollowTheOpenListOrder) {
    Board b = Parse({"....", "....", "...S"});
    auto fast = AStar::FindPath(b.grid, b.start, {0, 0});
    PlainListPathSearch plain(b.grid);
    auto slow = plain.FindPath(b.start, {0, 0});
    ASSERT_TRUE(fast && slow);
    EXPECT_EQ(*fast, *slow);
    EXPECT_EQ(*fast, Path({{3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));
}

// A walker standing on its goal gets a one-cell walk; a goal outside the grid gets none.
TEST(AStarTest, StartIsGoalAndOutsideGoal) {
    Board b = Parse({"S.", ".."});
    auto self = AStar::FindPath(b.grid, b.start, b.start);
    ASSERT_TRUE(self);
    EXPECT_EQ(*self, Path({{0, 0}}));
    EXPECT_FALSE(AStar::FindPath(b.grid, b.start, {5, 0}));
}

// On many random boards the fast searches give exactly the plain-list walks, tie-breaks
// included, for single targets and for the all-exits choice.
TEST(AStarTest, AgreesWithPlainListSearchOnRandomBoards) {
    std::mt19937 rng(7);
    for (int round = 0; round < 1500; ++round) {
        const int w = 3 + static_cast<int>(rng() % 8);
        const int h = 3 + static_cast<int>(rng() % 8);
        PathGrid grid(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) grid.SetWalkable(x, y, rng() % 100 < 62);
        const GridPoint start{static_cast<int>(rng() % w), 1 + static_cast<int>(rng() % (h - 1))};
        const auto exits = ExitPathFinder::ExitCells(grid);
        PlainListPathSearch plain(grid);
        auto slow = plain.ShortestExitPath(start, exits);
        auto fast = ExitPathFinder::ShortestExitPath(grid, start, exits);
        ASSERT_EQ(slow.has_value(), fast.has_value()) << "round " << round;
        if (slow) {
            ASSERT_EQ(*slow, *fast) << "round " << round;
        }
        EXPECT_EQ(ExitPathFinder::CanReachAnyExit(grid, start, exits), slow.has_value());
        const GridPoint goal{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
        auto slowOne = plain.FindPath(start, goal);
        auto fastOne = AStar::FindPath(grid, start, goal);
        ASSERT_EQ(slowOne.has_value(), fastOne.has_value()) << "round " << round;
        if (slowOne) {
            ASSERT_EQ(*slowOne, *fastOne) << "round " << round;
        }
    }
}
