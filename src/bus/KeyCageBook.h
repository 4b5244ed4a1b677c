#pragma once
// KeyCageBook: the key buses and cage buses of a try still in play, in creation order, and what
// a departing key does: it opens the first locked cage of its metal, and when that was the last
// cage of the metal (or there was none) the other keys of the metal lose their key. Also the
// six key and cage templates ("Prefab/KeyAndCage/<name>"), named once per process.
// Owned by the board builder, one per scene; buses enter themselves when their key or cage is
// attached and are forgotten when the board is rebuilt. Main thread only. A missing template
// logs one error and the bus plays as an ordinary bus.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

#include <array>
#include <string>
#include <vector>

class BoardBuilder;
class BusEx;
class GameObject;
class Pier;

class KeyCageBook {
public:
    // Template of the key or cage of "TunnelType" 3..8 (`KeysCagesPrefab`, index type - 3), or
    // empty for any other type.
    static const std::string& GetKeyOrCagePrefab(int tunnelType);
    static void ResetStatics();

    void AddBusToKeyOrLock(BusEx* bus, bool isKey);
    // The key of `keyBus` (type `keyType`) has been picked up.
    void CheckLock(int keyType, BusEx* keyBus);
    // The flight of a picked-up key of `keyType`, run on the key itself (its bus may be gone
    // before it ends): after `seconds` the key goes, the board's book checks the cages and the
    // pier looks whether the board can still move.
    static Routine PickUpLater(Handle<GameObject> key, float seconds, int keyType,
                               Handle<BoardBuilder> board, Handle<BusEx> keyBus, Handle<Pier> pier);
    // Some key of the metal of cage type `cageType` is still in play.
    bool HasKeyFor(int cageType) const;
    const std::vector<Handle<BusEx>>& KeyBuses() const { return keyBusList; }
    const std::vector<Handle<BusEx>>& LockBuses() const { return lockBusList; }
    void Clear();

private:
    std::vector<Handle<BusEx>> keyBusList, lockBusList;
};
