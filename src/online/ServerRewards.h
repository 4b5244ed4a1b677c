#pragma once
// ServerRewards: applies the reward of a redeemed gift code to the profile. Until the reward
// rules are built in, the fallback applies nothing and says so (false), which a simple
// redemption reports as "Redeem reward payload is invalid."; nothing is granted by guesswork.
// Whoever implements it installs it through the seam. Main thread only.
#include "platform/core/Seam.h"

#include <nlohmann/json.hpp>

namespace Kelto {

class IServerRewards {
public:
    virtual ~IServerRewards() = default;
    // True when something was applied.
    virtual bool ApplyReward(const nlohmann::json& /*reward*/) { return false; }
};

using ServerRewards = Seam<IServerRewards>;

}  // namespace Kelto

template <>
Kelto::IServerRewards& Kelto::ServerRewards::Fallback();
