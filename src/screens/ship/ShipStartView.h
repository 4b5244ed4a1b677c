#pragma once
// ShipStartView ("UI/ShipStartView"): the ship-mode menu over the start screen: the month's
// calendar of daily levels, the month's gift boxes, the ship skin shown, the island progress and
// the start button for the selected day. One instance while it is open. Main thread only.
#include "platform/ui/UiBehaviour.h"

class GameObject;

class ShipStartView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/ShipStartView";

    // The open ship menu, or null.
    static ShipStartView* Instance();
    static void OpenView();
    static void CloseView();

    // Refreshes the island picture and its progress (the ship collection screens call it).
    void FlushCollectIcon();
    // Shows the ship skin in use (the ship skin screen calls it).
    void SetCarSkin();
    // The island progress object, where the crystal flight ends.
    GameObject* GetIslandProgTran();

    const char* TypeName() const override { return "ShipStartView"; }
};
