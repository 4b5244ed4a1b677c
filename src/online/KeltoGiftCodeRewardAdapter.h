#pragma once
// KeltoGiftCodeRewardAdapter: this game's side of the gift-code reader, over the reward
// catalog: names resolve to catalog ids, numeric ids 1..4 follow the catalog's numeric rule,
// ids that are not grantable and amounts of 0 or less are refused. Skins are granted to the
// profile at once; boosters and coins go to the reward screen when all rewards are applied
// (RewardScreen, which credits them: the main-mode reward view when installed, else straight
// to the profile), so each is credited exactly once. Then the start screen's displays are
// refreshed and the open features re-checked. Stateless; main thread.
#include "online/IGiftCodeRewardAdapter.h"

namespace Kelto {

class KeltoGiftCodeRewardAdapter final : public IGiftCodeRewardAdapter {
public:
    std::optional<GiftCodeRewardItem> TryResolveNamedReward(const std::string& rewardKey,
                                                            int32_t amount) override;
    std::optional<GiftCodeRewardItem> TryResolveItemReward(int32_t itemId, int32_t amount) override;
    void ApplyReward(const GiftCodeRewardItem& item) override;
    std::string GetRewardDisplayName(int32_t itemId) override;
    void OnRewardsApplied(const std::vector<GiftCodeRewardItem>& rewards) override;

    // Boosters and coins: the reward screen credits them.
    static bool CreditedByRewardScreen(int32_t itemId);
};

}  // namespace Kelto
