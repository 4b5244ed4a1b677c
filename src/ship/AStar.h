#pragma once
// AStar: the walk of a ship-mode passenger over free cells. Four moves, tried in the order of
// DirsX/DirsY, each costing 1; heuristic = Manhattan distance. The pick among open cells is the
// lowest F = G + H, and among equal F the cell that was opened first; a cell whose G improves
// keeps its place. Those rules decide which of several equally short walks is taken, so they are
// part of the game's behaviour, not an implementation detail.
//
// The search keeps the open cells in a heap ordered by (F, opening order), which picks exactly
// the cell a front-to-back scan of an ordered open list would pick, without the scans.
// The start cell is never tested for walkability (the walker stands on it); the end cell must be
// walkable to be reached (or be the start itself).
// Main thread (scratch buffers are per thread). No failure beyond "no walk" (nullopt).
#include "ship/PathGrid.h"

#include <array>
#include <optional>
#include <vector>

class NodeGrid;
class Node;

class AStar {
public:
    static constexpr std::array<int, 4> DirsX = {0, 1, 0, -1};
    static constexpr std::array<int, 4> DirsY = {1, 0, -1, 0};

    // Cells from start to end, both included; nullopt when no walk exists.
    static std::optional<std::vector<GridPoint>> FindPath(const PathGrid& grid, GridPoint start,
                                                          GridPoint end);

    // The same search over the board's cells. Writes G, H and Parent of the cells on the walk
    // (the start keeps its Parent), returns the cells from start to end, or nullopt.
    static std::optional<std::vector<Node*>> FindPath(NodeGrid& grid, Node* start, Node* end);
};
