#pragma once
// ShipBuySkinTipView ("UI/GameScene/Ship/ShipBuySkinTipView"): the ship-skin offer, looked for
// when a ship level starts. Main thread only.
#include "platform/ui/UiBehaviour.h"

class ShipBuySkinTipView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipBuySkinTipView";

    // Opens the offer when this level and the player's coins call for it.
    static void CheckOpen();
    static void OpenView();
    static void CloseView();

    const char* TypeName() const override { return "ShipBuySkinTipView"; }
};
