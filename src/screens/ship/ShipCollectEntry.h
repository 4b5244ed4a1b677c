#pragma once
// ShipCollectEntry: how the ship menu reaches the island screens, which live with the ship
// in-game screens: the island album and the crystal screen that pours a won level's crystals
// into the current picture. Their owner installs an implementation while it can open them.
// Until then the fallback logs one line; its crystal screen also ends the "just won" state
// (PlayerInfoCtrl::ShipHasDoneOneLevel), so the menu's start button never stays dead.
// Main thread.
#include "platform/core/Seam.h"

class IShipCollectEntry {
public:
    virtual ~IShipCollectEntry() = default;
    // The island album.
    virtual void OpenCollection() = 0;
    // The crystal screen after a won ship level; it clears ShipHasDoneOneLevel when done.
    virtual void OpenCollectGet() = 0;
};

using ShipCollectEntry = Seam<IShipCollectEntry>;
template <>
IShipCollectEntry& ShipCollectEntry::Fallback();
