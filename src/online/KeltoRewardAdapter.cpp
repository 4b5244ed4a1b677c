/*
 * Hands each positive amount of a server reward to the catalog and does the follow-up work once,
 * after the loop.
 */
#include "online/KeltoRewardAdapter.h"

#include "online/KeltoRewardCatalog.h"
#include "online/StartScreenDisplays.h"
#include "progress/PlayerInfoCtrl.h"

namespace Kelto {

bool KeltoRewardAdapter::ApplyReward(const RewardGrantData& data) {
    bool granted = false;
    for (const auto& [id, amount] : data.ItemCounts) {
        // One accepted item is enough for true; a refused id does not stop the ones after it.
        if (amount > 0) granted |= KeltoRewardCatalog::ApplyRewardItem(id, amount);
    }
    if (granted) {
        StartScreenDisplays::Get().RefreshPlayerAndCoins();
        PlayerInfoCtrl::CheckFunOpen();
    }
    return granted;
}

}  // namespace Kelto
