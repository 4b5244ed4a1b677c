#pragma once
// ShipBoard: the ship-mode board of one level: the grid of cells, the cell views, the frame
// around them, the tunnels, and the passenger views (on the board, walking or waiting) in
// creation order, with the walks to the exit row. Owned by ShipGameLogic and rebuilt for every
// level build; it creates its views and destroys them on Clear. Main thread. Bad level data (a
// short cell matrix, a tunnel pointing off the board, a template without its component) logs
// one line and the board is built as far as it makes sense.
#include "config/ShipLevelCfg.h"
#include "platform/core/Handle.h"
#include "ship/NodeGrid.h"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

class GameObject;
class IShipPassengerHost;
class NodeDisableEx;
class NodeExample;
class ShipRoleInstance;
class ShipSpriteBook;

class ShipBoard {
public:
    ShipBoard(IShipPassengerHost& level, const ShipSpriteBook& sprites);

    // The holders of the cell views and of the passenger views.
    void SetHolders(GameObject* mapParent, GameObject* roleParent);
    // Scale, cells, frame, tunnels and passengers, then the first evaluation of everyone; false
    // when the cell template is unusable and the board stopped half-built.
    bool Build(const ShipLevelCfg& cfg);
    // Destroys every view and passenger; the grid stays until the next build.
    void Clear();

    const NodeGrid& Grid() const { return grid; }
    float Scale() const { return scale; }
    NodeExample* GetMapNodeEx(int x, int y) const;
    glm::vec3 GetMapNodePos(int x, int y) const;
    glm::vec3 GetMapNodePathPos(int x, int y) const;
    static float BoardScaleFor(int gridX, int gridY);
    static glm::vec3 CellLocalPos(int x, int y, int gridX);

    // Creates the passenger view for element 0 of the cell's list; `from` is where it appears
    // (null: on the cell itself).
    ShipRoleInstance* CreateShipRole(NodeExample* cell, NodeExample* from);
    void CheckAllPassengerCanGo();
    // Drops the passenger from the list and destroys its view.
    void RemovePassenger(ShipRoleInstance* role);
    const std::vector<Handle<ShipRoleInstance>>& Passengers() const { return passengers; }

    std::vector<Node*> GetEndPosList() const;
    std::optional<std::vector<Node*>> FindPath(Node* start, Node* end);
    std::optional<std::vector<Node*>> FindExitPath(Node* start) const;
    bool CanReachExit(Node* start) const;

private:
    bool BuildCells(const ShipLevelCfg& cfg, std::vector<NodeExample*>& order);
    void BuildFrame();
    void LinkTunnel(NodeExample* tunnel);

    IShipPassengerHost& level;
    const ShipSpriteBook& sprites;
    Handle<GameObject> mapParent;
    Handle<GameObject> roleParent;
    NodeGrid grid;
    float scale = 1;
    std::vector<Handle<NodeExample>> cells;  // [y * gridX + x]
    std::vector<Handle<NodeDisableEx>> frame;
    std::vector<Handle<ShipRoleInstance>> passengers;
};
