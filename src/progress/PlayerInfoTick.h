#pragma once
// PlayerInfoTick: sits on the persistent "PlayerInfo" object that start-up creates and keeps
// across scenes, and drives the profile's first-day play-time counter once per frame.
#include "platform/core/Component.h"
#include "progress/PlayerInfoCtrl.h"

class PlayerInfoTick : public Component {
public:
    const char* TypeName() const override { return "PlayerInfoTick"; }
    void Update(float dt) override { PlayerInfoCtrl::Tick(dt); }
};
