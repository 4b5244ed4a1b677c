#pragma once
// ExitPathFinder: the two questions the ship mode asks about leaving the board.
//  - ShortestExitPath: the walk a tapped passenger takes: over all exits (row-0 cells given in
//    increasing x), the walk with the fewest cells, the smallest x among equally short ones,
//    and within that exit the walk AStar picks. Equal to searching every exit with AStar and
//    keeping the first strictly shorter walk, but done with one breadth-first pass and a single
//    AStar run (AStar's walks are shortest, so the pass tells which exit would win).
//  - CanReachAnyExit: whether some exit can be reached at all.
// Main thread. No failure beyond "no walk".
#include "ship/PathGrid.h"

#include <optional>
#include <vector>

class ExitPathFinder {
public:
    static std::optional<std::vector<GridPoint>> ShortestExitPath(
        const PathGrid& grid, GridPoint start, const std::vector<GridPoint>& exits);
    static bool CanReachAnyExit(const PathGrid& grid, GridPoint start,
                                const std::vector<GridPoint>& exits);
    // Walkable cells of row 0 in increasing x.
    static std::vector<GridPoint> ExitCells(const PathGrid& grid);
};
