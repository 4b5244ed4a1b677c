#pragma once
// PlayerInfoTick: sits on the persistent "PlayerInfo" object that start-up creates and keeps
// across scenes. It drives the profile's first-day play-time counter once per frame, and while
// it lives the channel SDK's user info is read from the profile.
#include "platform/core/Component.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ProfileUserInfo.h"

class PlayerInfoTick : public Component {
public:
    const char* TypeName() const override { return "PlayerInfoTick"; }
    void Update(float dt) override { PlayerInfoCtrl::Tick(dt); }

private:
    ProfileUserInfo userInfo;
    Zintra::UserInfoSource::Installation userInfoInstalled{&userInfo};
};
