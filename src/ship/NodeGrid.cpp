/*
 * Owns the board's nodes row by row and turns them into a walkability snapshot, which later node
 * changes do not reach.
 */
#include "ship/NodeGrid.h"

NodeGrid::NodeGrid(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    cells.resize(static_cast<size_t>(width) * height);
}

void NodeGrid::Set(int x, int y, std::unique_ptr<Node> node) {
    // A node given for an outside cell is destroyed on return.
    if (Inside(x, y)) cells[Index(x, y)] = std::move(node);
}

PathGrid NodeGrid::Walkability() const {
    PathGrid grid(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Node* n = At(x, y);
            grid.SetWalkable(x, y, n && n->IsWalkable());
        }
    }
    return grid;
}

void NodeGrid::ClearParents() {
    for (auto& n : cells) {
        if (n) n->Parent = nullptr;
    }
}
