/*
 * Keeps a cell's passenger list in order: removal takes the front, while insertion goes to a
 * chosen place or the end.
 */
#include "ship/Node.h"

Node::Node(int x, int y, const ::TileArray& tile)
    : X(x), Y(y), Disable(tile.isDisabled), TileArray(tile), shipRoleList(tile.passengers) {}

void Node::MinusShipRole() {
    if (!shipRoleList.empty()) shipRoleList.erase(shipRoleList.begin());
}

void Node::AddShipRole(const std::optional<ShipRole>& role, int position) {
    if (!role) return;
    // A position equal to the size appends too.
    if (position < 0 || position >= static_cast<int>(shipRoleList.size())) {
        shipRoleList.push_back(*role);
    } else {
        shipRoleList.insert(shipRoleList.begin() + position, *role);
    }
}
