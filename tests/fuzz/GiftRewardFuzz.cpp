// The reward of a redeem reply (the input: the reward itself, a reply's data holding it under
// "reward", or a table of codes with a "reward" each), read by the gift-code dialog's reader and
// by the start-up flow's, then granted into a played profile twice over (two codes in a row).
// Whatever it holds, only catalog items with amounts above 0 come out, every reward key the
// catalog resolves names a grantable item, the counts grow by exactly what was granted
// (saturating, never wrapping) and the profile keeps its rules.
#include "FuzzProfile.h"
#include "FuzzSupport.h"

#include "online/GiftCodeRedeemService.h"
#include "online/KeltoGiftCodeRewardAdapter.h"
#include "online/KeltoRewardAdapter.h"
#include "online/KeltoRewardCatalog.h"
#include "online/RedeemResponseData.h"
#include "online/RewardService.h"
#include "online/WireJson.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/TopLayerView.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {
using namespace Kelto;
using C = KeltoRewardCatalog;
using Counts = std::array<int64_t, 5>;

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

Counts ReadCounts() {
    Counts counts{};
    for (size_t t = 0; t < counts.size(); ++t)
        counts[t] = PlayerInfoCtrl::GetItemCount(static_cast<ItemType>(t));
    return counts;
}

// Each item count is the one before plus what was granted of it, held at the largest count.
void CheckGrown(const Counts& before, const std::map<int, int64_t>& granted) {
    const Counts after = ReadCounts();
    for (size_t t = 0; t < before.size(); ++t) {
        auto it = granted.find(static_cast<int>(t));
        const int64_t added = it == granted.end() ? 0 : it->second;
        FUZZ_CHECK(after[t] == std::min(before[t] + added, kMaxCount));
    }
}

void CheckSkinsGranted(const std::map<int, int64_t>& granted) {
    for (const auto& [id, amount] : granted) {
        const int skin = C::SkinIndexOf(id);
        switch (C::KindOf(id)) {
            case C::Kind::MainSkin:
            case C::Kind::MainSkinInUse:
                FUZZ_CHECK(PlayerInfoCtrl::GetSkinState(skin) == SkinState::IsUnlock);
                break;
            case C::Kind::ShipSkin:
            case C::Kind::ShipSkinInUse:
                FUZZ_CHECK(PlayerInfoCtrl::GetShipSkinState(skin) == SkinState::IsUnlock);
                break;
            default:
                break;
        }
    }
}

// The gift-code dialog: read, grant each, then the reward screen credits boosters and coins.
void RedeemGiftCode(const nlohmann::json& reward, KeltoGiftCodeRewardAdapter& adapter) {
    const std::vector<GiftCodeRewardItem> items =
        GiftCodeRedeemService::ResolveRewards(reward, adapter);
    std::map<int, int64_t> granted;
    for (const GiftCodeRewardItem& item : items) {
        FUZZ_CHECK(item.Amount > 0);
        FUZZ_CHECK(C::IsGrantable(item.ItemId));
        granted[item.ItemId] += item.Amount;
    }
    for (const auto& [id, total] : GiftCodeRedeemService::BuildRewardMap(items))
        FUZZ_CHECK(total > 0 && total == std::min(granted[id], kMaxCount));
    (void)GiftCodeRedeemService::BuildSummary(items, adapter);
    if (items.empty()) return;

    Fuzz::PlayedProfile();
    for (int code = 0; code < 2; ++code) {
        const Counts before = ReadCounts();
        for (const GiftCodeRewardItem& item : items) adapter.ApplyReward(item);
        adapter.OnRewardsApplied(items);
        CheckGrown(before, granted);
        CheckSkinsGranted(granted);
    }
    Fuzz::CheckProfileRules();
    // The credited items float on the top layer until their notice hides itself.
    Fuzz::PassTime(TopLayerView::kShowSeconds);
}

// The start-up flow's redemption: totals per item, granted through the catalog.
void RedeemAtStartUp(const nlohmann::json& reward, KeltoRewardAdapter& adapter) {
    const auto data = RewardService::BuildRewardData(reward);
    if (!data) return;
    FUZZ_CHECK(!data->Empty());
    std::map<int, int64_t> granted;
    for (const auto& [id, amount] : data->ItemCounts) {
        FUZZ_CHECK(amount > 0);
        FUZZ_CHECK(C::IsGrantable(id));
        granted[id] = amount;
    }
    Fuzz::PlayedProfile();
    for (int code = 0; code < 2; ++code) {
        const Counts before = ReadCounts();
        FUZZ_CHECK(adapter.ApplyReward(*data));
        CheckGrown(before, granted);
        CheckSkinsGranted(granted);
    }
    Fuzz::CheckProfileRules();
}

// Every text in the value, keys and strings alike, is a reward key someone could send.
void CheckKeys(const nlohmann::json& value, int& budget) {
    if (--budget < 0) return;
    auto check = [](const std::string& key) {
        if (const auto id = C::TryResolveRewardIdentifier(key)) FUZZ_CHECK(C::IsGrantable(*id));
    };
    if (value.is_string()) check(value.get_ref<const std::string&>());
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            check(key);
            CheckKeys(member, budget);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& element : value) CheckKeys(element, budget);
    }
}

void Redeem(const nlohmann::json& reward) {
    static KeltoGiftCodeRewardAdapter giftCodes;
    static KeltoRewardAdapter startUp;
    RedeemGiftCode(reward, giftCodes);
    RedeemAtStartUp(reward, startUp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver(true);
    nlohmann::json value;
    std::string error;
    if (!WireJson::TryParse(std::string(Fuzz::Text(data, size)), value, error)) return 0;
    int budget = 4096;
    CheckKeys(value, budget);

    Redeem(value);
    if (value.is_object()) Redeem(RedeemResponseData::FromJson(value).reward);
    if (value.is_array()) {
        for (const nlohmann::json& entry : value)
            if (entry.is_object() && entry.contains("reward")) Redeem(entry["reward"]);
    }
    Fuzz::TakeErrors();
    return 0;
}
