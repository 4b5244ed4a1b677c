/*
 * Turns a reward's JSON into amounts per catalog id and hands them to the adapter in one call.
 * ApplyReward relies on BuildRewardData, which gathers every readable part into a single
 * RewardGrantData. The helpers skip an entry they cannot read, so one bad entry does not spoil the
 * rest.
 */
#include "online/RewardService.h"

#include "online/KeltoRewardCatalog.h"
#include "online/RewardJson.h"

namespace Kelto {
namespace {

using C = KeltoRewardCatalog;

// The first key that exists wins, even when its value is null or of the wrong kind: {"rewards": 5,
// "item_map": {...}} yields the 5, and the map is then not read. The pointer refers into `object`,
// so it must not outlive it.
const nlohmann::json* FirstPresent(const nlohmann::json& object,
                                   std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        auto it = object.find(key);
        if (it != object.end()) return &*it;
    }
    return nullptr;
}

// Unlike FirstPresent, this passes over a key whose value is no positive number: {"coins": 0,
// "coin": 5} gives 5.
std::optional<int32_t> FirstReadable(const nlohmann::json& object,
                                     std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        auto it = object.find(key);
        if (it == object.end()) continue;
        if (auto v = RewardJson::ReadPositive(*it)) return v;
    }
    return std::nullopt;
}

void ReadMap(const nlohmann::json& map, RewardGrantData& data) {
    for (const auto& [key, value] : map.items()) {
        const auto id = C::TryResolveRewardIdentifier(key);
        const auto amount = RewardJson::ReadPositive(value);
        if (id && amount) data.Add(*id, *amount);
    }
}

void ReadItemObject(const nlohmann::json& item, RewardGrantData& data) {
    if (!item.is_object()) return;
    const nlohmann::json* idValue =
        FirstPresent(item, {"item_id", "itemId", "id", "item_type", "itemType"});
    if (!idValue) return;
    // A numeric id becomes decimal text here, so it goes through the same lookup as the keys in
    // ReadMap.
    const auto key = RewardJson::KeyText(*idValue);
    const auto id = key ? C::TryResolveRewardIdentifier(*key) : std::nullopt;
    const auto amount =
        FirstReadable(item, {"item_count", "itemCount", "count", "amount", "value"});
    if (id && amount) data.Add(*id, *amount);
}

}  // namespace

std::optional<RewardGrantData> RewardService::BuildRewardData(const nlohmann::json& reward) {
    if (!reward.is_object()) return std::nullopt;
    RewardGrantData data;
    if (const nlohmann::json* map = FirstPresent(reward, {"rewards", "item_map", "itemMap"});
        map && map->is_object())
        ReadMap(*map, data);

    if (auto items = reward.find("items"); items != reward.end()) {
        if (items->is_object()) {
            ReadMap(*items, data);
        } else if (items->is_array()) {
            for (const nlohmann::json& item : *items) ReadItemObject(item, data);
        }
    }

    if (auto coins = FirstReadable(reward, {"coins", "coin"})) data.Add(C::Coins, *coins);
    if (const nlohmann::json* skins = FirstPresent(reward, {"skin_unlocks", "skins"});
        skins && skins->is_array()) {
        for (const nlohmann::json& entry : *skins) {
            const auto index = RewardJson::ReadPositive(entry);
            // The range check keeps the sum inside the unlock ids. ReadPositive has already
            // refused 0, so index 0 cannot be unlocked this way.
            if (index && *index < C::SkinRangeSize &&
                C::IsGrantable(C::SkinUnlockRewardIdBase + *index))
                data.Add(C::SkinUnlockRewardIdBase + *index, 1);
        }
    }
    if (const nlohmann::json* current = FirstPresent(reward, {"current_skin", "currentSkin"})) {
        const auto index = RewardJson::ReadWholeNumber(*current);
        // Here 0 is a valid index, hence ReadWholeNumber. The 64-bit value is range-checked before
        // it is narrowed, so a huge number cannot wrap round into a valid index.
        if (index && *index >= 0 && *index < C::SkinRangeSize &&
            C::IsGrantable(C::CurrentSkinRewardIdBase + static_cast<int>(*index)))
            data.Add(C::CurrentSkinRewardIdBase + static_cast<int32_t>(*index), 1);
    }
    if (data.Empty()) return std::nullopt;
    return data;
}

bool RewardService::ApplyReward(const nlohmann::json& rewardJson) {
    const auto data = BuildRewardData(rewardJson);
    if (!data) return false;
    return adapter.ApplyReward(*data);
}

}  // namespace Kelto
