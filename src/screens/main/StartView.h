#pragma once
// StartView: the main menu of the "Start" scene (coins, the next level, the ship mode's entry,
// the weekly activity, the shop, main and skin pages). One instance while the scene lives; the
// other screens that change the coin count refresh it through Instance().
// Main thread only.
#include "platform/ui/UiBehaviour.h"

class StartView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";

    // The start screen of the current scene, or null outside the "Start" scene.
    static StartView* Instance();

    void SetPlayerCommonInfo();
    // Writes the profile's coin count into the coin box.
    void SetCoinInfo();

    const char* TypeName() const override { return "StartView"; }
};
