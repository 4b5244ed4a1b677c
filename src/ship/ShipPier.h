#pragma once
// ShipPier: the pier side of a ship-mode level: the ship queue (element 0 at the pier), the
// seven wait slots and the passengers bound for or standing in them, and the two moments the
// wait-line check compares (the pier ship promised its last seat; the line filled up). Owned
// by ShipGameLogic; it creates its ships and slots and destroys them on Clear. Main thread.
// A ship or slot template without its component logs one line and is left out.
#include "config/ShipLevelCfg.h"
#include "platform/core/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class GameObject;
class NodeExample;
class ShipEx;
class ShipRoleInstance;
class ShipSpriteBook;

class ShipPier {
public:
    static constexpr float busPosY = 3.5f;  // z of the ships
    static constexpr float ShipLeaveX = 12.0f;
    static constexpr int WaitSlotCount = 7;
    // Distance between queued ships, by ship skin.
    static constexpr std::array<float, 9> skinOffsetX = {-7.32f, -9.27f, -9.56f, -8.03f, -7.91f,
                                                         -9.75f, -7.92f, -8.31f, -7.36f};

    // `lastShipSailed` runs when the queue has emptied.
    ShipPier(const ShipSpriteBook& sprites, std::function<void()> lastShipSailed);

    void SetHolder(GameObject* waitParent);
    // Creates the ships of the level in file order behind the pier and moves them up.
    void BuildShips(const std::vector<ShipConfig>& ships, int shipSkin);
    // The seven slots, left to right, for a board of that scale.
    void BuildWaitLine(float boardScale);
    // Destroys ships and slots and forgets the waiting passengers and the ships' flags.
    void Clear();

    ShipEx* GetCurBusEx() const;
    const std::vector<Handle<ShipEx>>& Ships() const { return ships; }
    // `init`: every ship to its place, the first at the pier. Otherwise the pier ship sails and
    // the others follow up one place.
    void ShipMove(bool init);

    // First free slot from the left; none notes the line full.
    NodeExample* GetWaitPos();
    void AddShipRoleToWait(ShipRoleInstance* role);
    // Waiting passengers the ship can seat walk to it (unless `justCheck`); whether there was one.
    bool CheckWaitPassenger(ShipEx* ship, bool justCheck);
    bool IsWaiting(const ShipRoleInstance* role) const;
    size_t WaitingCount() const { return waiting.size(); }
    void Forget(ShipRoleInstance* role);

    bool WaitFull() const { return waitFull; }
    void ResetWaitFull() { waitFull = false; }
    // The pier ship had promised its last seat before the line filled up.
    bool LastSeatPromisedFirst() const;
    // The ship behind the pier ship, if any.
    ShipEx* NextShip() const;
    // Ships with the cup flag that have sailed (no rule reads it).
    int CollectFlagCount() const { return collectFlagCount; }

private:
    void OnShipSeated(bool showCupFlag);
    void OnShipLeft(ShipEx* ship);
    float Offset() const;

    const ShipSpriteBook& sprites;
    std::function<void()> lastShipSailed;
    Handle<GameObject> waitParent;
    int shipSkin = 0;
    std::vector<Handle<ShipEx>> ships;
    std::vector<Handle<NodeExample>> slots;
    std::vector<Handle<ShipRoleInstance>> waiting;
    bool waitFull = false;
    int64_t waitPosDataFullTime = -1;
    int64_t curBusDataFullTime = -1;
    int collectFlagCount = 0;
};
