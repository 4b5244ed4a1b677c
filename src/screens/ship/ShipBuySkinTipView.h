#pragma once
// ShipBuySkinTipView ("UI/GameScene/Ship/ShipBuySkinTipView"): the ship-skin offer, looked for
// when a ship level starts (the ship board's screens call CheckOpen): at the levels listed in
// PublicConst::ShipOpenBuySkinTipLevel it offers the dearest locked ship skin the coins pay
// for. Buying puts that skin in use from the next level and saves to the cloud at once; too
// few coins just close it. One instance while it is open. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class GameObject;

class ShipBuySkinTipView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipBuySkinTipView";

    // Opens the offer when this level and the player's coins call for it.
    static void CheckOpen();
    static void OpenView();
    static void CloseView();
    // The skin the offer would show for ship level `shipLevel` (0-based) with `coins`, or -1.
    static int OfferedSkin(int shipLevel, int coins);
    // The skin the open (or last) offer shows.
    static int SkinIdx();

    void OnClickBuy();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipBuySkinTipView"; }
    void Awake() override;
    void OnDestroy() override;
};
