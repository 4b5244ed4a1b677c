/*
 * Runs one gift-code redemption as a routine: it sends the code, waits for the reply, turns the
 * reply's JSON into reward items, grants them and reports the outcome. Every exit of Redeem goes
 * through one finish helper, and nothing is granted unless at least one item was resolved. The
 * parsing and summary functions keep no state; what a reward key or item id means is left to the
 * adapter.
 */
#include "online/GiftCodeRedeemService.h"

#include "config/CustomLanguageKey.h"
#include "online/GoogleSdkBootstrapFlow.h"
#include "online/GoogleSdkRuntime.h"
#include "online/RewardJson.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace Kelto {
namespace {

using K = CustomLanguageKey;
using Items = std::vector<GiftCodeRewardItem>;

std::string FailedRetryText() {
    return GoogleSdkBootstrapFlow::BuildLocalizedMessage(K::GiftCodeFailedRetry,
                                                         "Redeem failed. Please try again later");
}

// IsSuccess keeps its default of false and Rewards stays empty.
GiftCodeRedeemOutcome Failure(std::string message) {
    GiftCodeRedeemOutcome o;
    o.Message = std::move(message);
    return o;
}

// Each member is a reward key with its amount.
void ReadNamed(const nlohmann::json& object, IGiftCodeRewardAdapter& adapter, Items& out) {
    for (const auto& [key, value] : object.items()) {
        const auto amount = RewardJson::ReadPositive(value);
        // An entry with an unusable amount, or a key the adapter does not know, is skipped alone;
        // the other entries still count.
        if (!amount) continue;
        if (auto item = adapter.TryResolveNamedReward(key, *amount)) out.push_back(*item);
    }
}

template <size_t N>
std::optional<int32_t> FirstPositive(const nlohmann::json& object,
                                     const std::array<const char*, N>& names) {
    // A field that is present but not positive does not end the search: {"amount":0,"count":5}
    // gives 5. Where several fields are usable, the order of the names decides.
    for (const char* name : names) {
        auto it = object.find(name);
        if (it == object.end()) continue;
        if (auto v = RewardJson::ReadPositive(*it)) return v;
    }
    return std::nullopt;
}

std::optional<GiftCodeRewardItem> ReadItem(const nlohmann::json& value,
                                           IGiftCodeRewardAdapter& adapter) {
    if (!value.is_object()) return std::nullopt;
    const auto id = FirstPositive(value, GiftCodeRedeemService::ItemFieldNames);
    const auto amount = FirstPositive(value, GiftCodeRedeemService::AmountFieldNames);
    if (!id || !amount) return std::nullopt;
    return adapter.TryResolveItemReward(*id, *amount);
}

// Shared by the routine and the reply callback, so a reply that arrives after the routine has
// ended still writes to live memory.
struct RedeemWait {
    bool done = false;
    std::optional<ServiceResult<RedeemResponseData>> result;
};

}  // namespace

Items GiftCodeRedeemService::ResolveRewards(const nlohmann::json& reward,
                                            IGiftCodeRewardAdapter& adapter) {
    Items out;
    if (reward.is_object()) {
        for (const char* mapKey : {"rewards", "item_map", "itemMap"}) {
            auto it = reward.find(mapKey);
            if (it == reward.end()) continue;
            if (it->is_object()) ReadNamed(*it, adapter, out);
            // Only the first of the three keys that is present is looked at, even if its value is
            // not an object.
            break;
        }
        // If the map gave nothing usable, the later shapes are still tried on the same object.
        if (!out.empty()) return out;
    }
    // Has to come before the named reading below, which would take the "id" and "count" of
    // {"id":7,"count":3} for reward keys.
    if (auto item = ReadItem(reward, adapter)) return {*item};
    if (reward.is_array()) {
        for (const nlohmann::json& element : reward)
            if (auto item = ReadItem(element, adapter)) out.push_back(*item);
    } else if (reward.is_object()) {
        ReadNamed(reward, adapter, out);
    }
    return out;
}

std::vector<std::pair<int, int>> GiftCodeRedeemService::BuildRewardMap(const Items& rewards) {
    std::vector<std::pair<int, int>> map;
    for (const GiftCodeRewardItem& r : rewards) {
        // A linear search over a vector keeps the order of first appearance, which a sorted map
        // would lose: (1,100), (2,1), (1,50) becomes (1,150), (2,1).
        auto it = std::find_if(map.begin(), map.end(),
                               [&r](const auto& entry) { return entry.first == r.ItemId; });
        if (it == map.end()) {
            map.emplace_back(r.ItemId, std::max(r.Amount, 0));
            continue;
        }
        // Added in 64 bits and capped at 2147483647, so large amounts cannot overflow int; a
        // negative amount counts as 0.
        const int64_t total = static_cast<int64_t>(it->second) + std::max(r.Amount, 0);
        it->second =
            static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    }
    return map;
}

std::string GiftCodeRedeemService::BuildSummary(const Items& rewards,
                                                IGiftCodeRewardAdapter& adapter) {
    const std::string separator =
        GoogleSdkBootstrapFlow::BuildLocalizedMessage(K::GiftCodeRewardSeparator, ", ");
    std::string text;
    for (const auto& [id, amount] : BuildRewardMap(rewards)) {
        if (!text.empty()) text += separator;
        text += adapter.GetRewardDisplayName(id) + "x" + std::to_string(amount);
    }
    return text;
}

Routine GiftCodeRedeemService::Redeem(std::string code, IGiftCodeRewardAdapter* adapter,
                                      Callback callback) {
    // Capturing by reference works because callback is a coroutine parameter and lives in the
    // routine's frame.
    auto finish = [&callback](const GiftCodeRedeemOutcome& o) {
        if (callback) callback(o);
    };
    if (!GoogleSdkRuntime::BootstrapFlow()) {
        // Offline: nobody would ever answer.
        finish(Failure(FailedRetryText()));
        co_return;
    }
    auto wait = std::make_shared<RedeemWait>();
    GoogleSdkRuntime::RedeemDetailed(code, [wait](const ServiceResult<RedeemResponseData>& r) {
        wait->result = r;
        wait->done = true;
    });
    // Also wakes when the flow goes away, since the reply might then never come. The raw pointer
    // stays valid because the routine's frame holds wait.
    co_await Until([w = wait.get()] { return w->done || !GoogleSdkRuntime::BootstrapFlow(); });

    if (!wait->result) {
        finish(Failure(FailedRetryText()));
        co_return;
    }
    const ServiceResult<RedeemResponseData>& r = *wait->result;
    if (!r.Success) {
        finish(Failure(r.ErrorMessage.empty() ? FailedRetryText() : r.ErrorMessage));
        co_return;
    }
    // A success without data becomes a null JSON value, which resolves to no items.
    const nlohmann::json reward = r.Data ? r.Data->reward : nlohmann::json();
    // A null adapter gives an empty list and so leaves through the invalid-reward exit; past that
    // point adapter can be used without another check.
    Items items = adapter ? ResolveRewards(reward, *adapter) : Items{};
    if (items.empty()) {
        finish(Failure(GoogleSdkBootstrapFlow::BuildLocalizedMessage(
            K::GiftCodeInvalidReward, "Redeem failed. Reward configuration is invalid")));
        co_return;
    }
    // All items are applied before OnRewardsApplied is told and the save is requested, so both
    // come after the complete grant.
    for (const GiftCodeRewardItem& item : items) adapter->ApplyReward(item);
    adapter->OnRewardsApplied(items);
    GoogleSdkRuntime::SaveCloudSaveNow("gift_code_reward");
    GiftCodeRedeemOutcome ok;
    ok.IsSuccess = true;
    // The outcome lists the items as resolved, repeats included, while the message merges equal
    // ids into one sum.
    ok.Rewards = items;
    ok.Message = BuildSummary(items, *adapter);
    finish(ok);
}

}  // namespace Kelto
