#pragma once
// PlainListPathSearch: the walk rules written the plain way: an ordered open list scanned for
// the lowest F, a closed list searched by value, one full search per exit. It is slow on
// purpose; the fast searches (AStar, ExitPathFinder) must give exactly its walks, and the tests
// and the path benchmark hold them to it. Not used by the game itself.
// Main thread. No failure beyond "no walk".
#include "ship/PathGrid.h"

#include <optional>
#include <vector>

class PlainListPathSearch {
public:
    explicit PlainListPathSearch(const PathGrid& grid);

    std::optional<std::vector<GridPoint>> FindPath(GridPoint start, GridPoint end);
    // Every exit in the given order; keeps the first walk and replaces it only by a strictly
    // shorter one.
    std::optional<std::vector<GridPoint>> ShortestExitPath(GridPoint start,
                                                           const std::vector<GridPoint>& exits);

private:
    struct Cell {
        int x = 0, y = 0;
        int g = 0, h = 0;
        Cell* parent = nullptr;
        bool walkable = false;
        int F() const { return g + h; }
    };
    Cell* At(int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};
