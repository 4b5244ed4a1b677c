#pragma once
// ShipModeEntry: what the start screen's daily-level button opens. The ship-mode screens sit
// above the main-mode screens, so they install their menu here while the start scene lives.
// The fallback logs one line and does nothing, so the start screen works without the ship mode.
// Main thread.
#include "platform/core/Seam.h"

class IShipModeEntry {
public:
    virtual ~IShipModeEntry() = default;
    // Opens the ship-mode menu over the start screen.
    virtual void OpenShipStart() = 0;
};

using ShipModeEntry = Seam<IShipModeEntry>;
template <>
IShipModeEntry& ShipModeEntry::Fallback();
