#pragma once
// UserInfo: what the game tells the channel SDK about the player before each event. The game
// fills accountId, roleLevel and currency (the refresh action GameSdk installs); the rest keep
// their defaults. Plain record; main thread.
#include <cstdint>
#include <string>

namespace Zintra {

struct UserInfo {
    std::int32_t roleId = 0;
    std::string roleName;
    std::int32_t roleLevel = 0;
    std::string profession;
    std::int32_t zoneId = 0;
    std::string zoneName;
    std::int32_t currency = 0;
    std::int32_t diamond = 0;
    std::int32_t vip = 0;
    std::string partyName;
    std::string sign;
    std::string accountId;
    std::string loginUrl;
    std::string chargeUrl;
    std::string ip;
    std::string roleCreateTime;
};

}  // namespace Zintra
