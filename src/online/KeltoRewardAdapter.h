#pragma once
// KeltoRewardAdapter: grants a server reward's totals through the reward catalog; when anything
// was granted it refreshes the start screen's displays and re-checks the open features.
// Stateless; main thread.
#include "online/IGameRewardAdapter.h"

namespace Kelto {

class KeltoRewardAdapter final : public IGameRewardAdapter {
public:
    bool ApplyReward(const RewardGrantData& data) override;
};

}  // namespace Kelto
