#include "online/KeltoGiftCodeRewardAdapter.h"

#include "online/GiftCodeRedeemService.h"
#include "online/KeltoRewardCatalog.h"
#include "online/RewardScreen.h"
#include "online/StartScreenDisplays.h"
#include "progress/PlayerInfoCtrl.h"

#include <map>
#include <string>

namespace Kelto {

std::optional<GiftCodeRewardItem> KeltoGiftCodeRewardAdapter::TryResolveNamedReward(
    const std::string& rewardKey, int32_t amount) {
    // The key already names a catalog id; reading that id again as a small number would turn
    // the direction board (2) into the bus-colour booster.
    const auto id = KeltoRewardCatalog::TryResolveRewardIdentifier(rewardKey);
    if (!id || amount <= 0 || !KeltoRewardCatalog::IsGrantable(*id)) return std::nullopt;
    return GiftCodeRewardItem{*id, amount};
}

std::optional<GiftCodeRewardItem> KeltoGiftCodeRewardAdapter::TryResolveItemReward(int32_t itemId,
                                                                                   int32_t amount) {
    if (amount <= 0) return std::nullopt;
    // Small numbers follow the catalog's numeric naming (2 is the bus-colour booster).
    if (itemId >= 1 && itemId <= 4) {
        const auto id = KeltoRewardCatalog::TryResolveRewardIdentifier(std::to_string(itemId));
        if (!id) return std::nullopt;
        itemId = *id;
    }
    if (!KeltoRewardCatalog::IsGrantable(itemId)) return std::nullopt;
    return GiftCodeRewardItem{itemId, amount};
}

bool KeltoGiftCodeRewardAdapter::CreditedByRewardScreen(int32_t itemId) {
    return KeltoRewardCatalog::KindOf(itemId) == KeltoRewardCatalog::Kind::Item;
}

void KeltoGiftCodeRewardAdapter::ApplyReward(const GiftCodeRewardItem& item) {
    // The reward screen credits boosters and coins when the player collects them; crediting
    // them here as well would grant them twice.
    if (CreditedByRewardScreen(item.ItemId)) return;
    KeltoRewardCatalog::ApplyRewardItem(item.ItemId, item.Amount);
}

std::string KeltoGiftCodeRewardAdapter::GetRewardDisplayName(int32_t itemId) {
    return KeltoRewardCatalog::GetRewardDisplayName(itemId);
}

void KeltoGiftCodeRewardAdapter::OnRewardsApplied(const std::vector<GiftCodeRewardItem>& rewards) {
    std::map<int, int> shown;
    for (const auto& [id, amount] : GiftCodeRedeemService::BuildRewardMap(rewards))
        if (CreditedByRewardScreen(id) && amount > 0) shown[id] = amount;
    if (!shown.empty()) RewardScreen::Get().Open(shown);
    StartScreenDisplays::Get().RefreshPlayerAndCoins();
    PlayerInfoCtrl::CheckFunOpen();
}

}  // namespace Kelto
