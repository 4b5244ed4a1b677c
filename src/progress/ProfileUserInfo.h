#pragma once
// ProfileUserInfo: what the channel SDK is told about the player (account id, level, coins),
// read from the profile at the moment of each refresh. PlayerInfoTick installs one for as long
// as the persistent profile object lives. Main thread.
#include "bridge/UserInfoSource.h"

class ProfileUserInfo final : public Zintra::IUserInfoSource {
public:
    std::string AccountId() override;
    std::int32_t RoleLevel() override;
    std::int32_t Currency() override;
};
