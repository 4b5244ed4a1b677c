#pragma once
// RewardService: reads the reward of a simple redemption (the start-up flow's) into totals per
// catalog id and grants them through the game's adapter. Readable parts, all added up: a map of
// reward keys to amounts under "rewards" / "item_map" / "itemMap"; "items" as such a map or as
// an array of item objects; and the plain fields "coins"/"coin", "skin_unlocks"/"skins" and
// "current_skin"/"currentSkin". Anything else, and every amount of 0 or less, is ignored.
// Owned by the start-up flow; the adapter must outlive it. Main thread.
#include "online/IGameRewardAdapter.h"
#include "online/RewardGrantData.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Kelto {

class RewardService {
public:
    explicit RewardService(IGameRewardAdapter& adapter) : adapter(adapter) {}

    // False, without asking the adapter, when nothing in the reward is understood.
    bool ApplyReward(const nlohmann::json& rewardJson);
    // None unless at least one grant was read.
    static std::optional<RewardGrantData> BuildRewardData(const nlohmann::json& rewardJson);

private:
    IGameRewardAdapter& adapter;
};

}  // namespace Kelto
