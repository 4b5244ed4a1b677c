#pragma once
// Node: one cell of the ship-mode board (also the record behind each of the seven wait slots).
// Holds the passengers still belonging to the cell (element 0 stands there, or for a tunnel is
// the next to come out) and the path-search fields. Owned by the level's MapGrid (cells) or by
// the wait slot's view; everyone else holds a plain pointer for the level's lifetime.
// Main thread only. A missing role passed to AddShipRole is ignored.
#include "config/ShipLevelCfg.h"

#include <optional>
#include <vector>

class Node {
public:
    Node() = default;
    // A board cell; `tile` is the cell's record from the level file.
    Node(int x, int y, const ::TileArray& tile);

    int X = 0;
    int Y = 0;
    Node* Parent = nullptr;
    int G = 0;
    int H = 0;
    int F() const { return G + H; }
    bool Disable = false;
    // The cell's record; none for wait slots.
    std::optional<::TileArray> TileArray;
    std::vector<ShipRole> shipRoleList;
    // Wait slots only: position number -3..3.
    int waitX = 0;
    int waitY = 0;

    bool IsTunnel() const { return TileArray && TileArray->isTunnel; }
    // No passenger, not blocked, not a tunnel.
    bool IsWalkable() const { return shipRoleList.empty() && !Disable && !IsTunnel(); }
    ShipRole* GetShipRole() { return shipRoleList.empty() ? nullptr : &shipRoleList.front(); }
    void MinusShipRole();
    // Inserts at `position`, or appends when it is -1 (or past the end).
    void AddShipRole(const std::optional<ShipRole>& role, int position = -1);
    int GetLeftPassengerCount() const { return static_cast<int>(shipRoleList.size()); }
};
