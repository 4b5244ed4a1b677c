#pragma once
// IGameRewardAdapter: grants a server reward (the simple redemption's) to the game. Main thread.
#include "online/RewardGrantData.h"

namespace Kelto {

class IGameRewardAdapter {
public:
    virtual ~IGameRewardAdapter() = default;
    // True when anything was granted.
    virtual bool ApplyReward(const RewardGrantData& data) = 0;
};

}  // namespace Kelto
