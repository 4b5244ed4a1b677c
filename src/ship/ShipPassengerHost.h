#pragma once
// IShipPassengerHost: what a ship-mode passenger asks of its level: the board and its walks,
// the ship at the pier, the wait line, the moment a move is made, and the checks that follow an
// arrival or a boarding. ShipGameLogic implements it and hands it to each passenger when the
// passenger is created; the level outlives its passengers. Main thread.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class Node;
class NodeExample;
class NodeGrid;
class ShipEx;
class ShipRoleInstance;
class ShipSpriteBook;

class IShipPassengerHost {
public:
    virtual ~IShipPassengerHost() = default;

    // The board's cells and the world position of one of them.
    virtual const NodeGrid& Grid() const = 0;
    virtual glm::vec3 GetMapNodePathPos(int x, int y) const = 0;
    // The walk a tapped passenger takes; whether any exit can be reached.
    virtual std::optional<std::vector<Node*>> FindExitPath(Node* start) = 0;
    virtual bool CanReachExit(Node* start) = 0;

    // The ship at the pier (null when none) and the point where passengers board it.
    virtual ShipEx* GetCurBusEx() const = 0;
    virtual glm::vec3 BoardingPoint() const = 0;
    // The first free wait slot (null, and the line noted full, when there is none); taking it.
    virtual NodeExample* GetWaitPos() = 0;
    virtual void AddShipRoleToWait(ShipRoleInstance* role) = 0;

    // A passenger has left `cell`: that is the last departure, and every passenger on the board
    // is evaluated again.
    virtual void Departed(Node* cell) = 0;
    // The cell of the last departure, null before the first.
    virtual const Node* LastDeparture() const = 0;

    // A passenger has arrived in a wait slot; a passenger has sat down in a ship.
    virtual void CheckFail() = 0;
    virtual void CheckLogicFail() = 0;
    // Drops the passenger from the level and destroys its view.
    virtual void RemovePassenger(ShipRoleInstance* role) = 0;
    virtual void GameFail(int result) = 0;

    virtual const ShipSpriteBook* Sprites() const = 0;
};
