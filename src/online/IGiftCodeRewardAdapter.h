#pragma once
// IGiftCodeRewardAdapter: what the gift-code reader asks of the game: which rewards it
// understands, granting one, the name a player sees for it, and what to refresh once all are
// granted. Main thread only.
#include "online/GiftCodeRewardItem.h"

#include <optional>
#include <string>
#include <vector>

namespace Kelto {

class IGiftCodeRewardAdapter {
public:
    virtual ~IGiftCodeRewardAdapter() = default;
    virtual std::optional<GiftCodeRewardItem> TryResolveNamedReward(const std::string& rewardKey,
                                                                    int32_t amount) = 0;
    virtual std::optional<GiftCodeRewardItem> TryResolveItemReward(int32_t itemId,
                                                                   int32_t amount) = 0;
    virtual void ApplyReward(const GiftCodeRewardItem& item) = 0;
    virtual std::string GetRewardDisplayName(int32_t itemId) = 0;
    virtual void OnRewardsApplied(const std::vector<GiftCodeRewardItem>& rewards) = 0;
};

}  // namespace Kelto
