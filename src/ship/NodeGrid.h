#pragma once
// NodeGrid: the ship-mode board's cells, gridX x gridY Nodes indexed [x, y]. Owned by the
// level (ShipGameLogic); rebuilt on every level build. Main thread only. Asking for a cell
// outside the grid gives null.
#include "ship/Node.h"
#include "ship/PathGrid.h"

#include <memory>
#include <vector>

class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Node* At(int x, int y) const { return Inside(x, y) ? cells[Index(x, y)].get() : nullptr; }
    void Set(int x, int y, std::unique_ptr<Node> node);
    // Which cells can be walked right now.
    PathGrid Walkability() const;
    void ClearParents();

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
    int width = 0;
    int height = 0;
    std::vector<std::unique_ptr<Node>> cells;
};
