#pragma once
// GiftCodeRedeemService: one gift-code redemption from the dialog: asks the start-up flow to
// redeem the code, reads the reply's reward (any of the shapes below; only what the adapter
// understands, never an amount of 0 or less), grants it through the adapter, asks for an
// immediate cloud save and hands the outcome to the callback, exactly once.
//
// Reward shapes, tried in order: an object whose "rewards" / "item_map" / "itemMap" member maps
// reward keys to amounts; one item object (an id under one of ItemFieldNames, an amount under
// one of AmountFieldNames); an array of item objects; an object whose own members map reward
// keys to amounts. Without a registered flow (offline) the callback gets the failure text at
// once. Static; main thread. The adapter must outlive the routine.
#include "online/GiftCodeRedeemOutcome.h"
#include "online/IGiftCodeRewardAdapter.h"
#include "platform/routine/Routine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Kelto {

class GiftCodeRedeemService {
public:
    using Callback = std::function<void(const GiftCodeRedeemOutcome&)>;
    static constexpr std::array<const char*, 6> AmountFieldNames = {
        "itemCount", "item_count", "amount", "count", "num", "value"};
    static constexpr std::array<const char*, 5> ItemFieldNames = {"itemId", "item_id", "itemType",
                                                                  "item_type", "id"};

    static Routine Redeem(std::string code, IGiftCodeRewardAdapter* adapter, Callback callback);

    static std::vector<GiftCodeRewardItem> ResolveRewards(const nlohmann::json& reward,
                                                          IGiftCodeRewardAdapter& adapter);
    // Item id -> summed amount, in the order each id first appears.
    static std::vector<std::pair<int, int>> BuildRewardMap(
        const std::vector<GiftCodeRewardItem>& rewards);
    // "Coinsx500, Shufflex2": display name, "x", amount, joined by the localized separator.
    static std::string BuildSummary(const std::vector<GiftCodeRewardItem>& rewards,
                                    IGiftCodeRewardAdapter& adapter);
};

}  // namespace Kelto
