// The simple redemption's reward reader: every part it adds up, what it ignores, and that an
// unreadable reward never reaches the adapter.
#include "online/KeltoRewardAdapter.h"
#include "online/RewardService.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Kelto;

namespace {

class RewardServiceTest : public EngineFixture {};

using Totals = std::map<int32_t, int32_t>;

TEST_F(RewardServiceTest, RewardDataFromEachPart) {
    // One row per shape; none means nothing was readable.
    struct Case {
        const char* scenario;
        const char* reward;
        // An unreadable reward must give no data at all; an empty map would fail the row.
        std::optional<Totals> expected;
    };
    // Expected keys are the game's own, not the wire's: coin is 4, unlocking skin n is 1100 + n
    // and putting skin n in use is 1200 + n, so "skin_unlock_3" becomes 1103. Numeric wire ids are
    // translated too: 1 gives key 4 and 2 gives key 0. Amounts are cut to whole numbers (7.8 gives
    // 7), and parts naming the same key are summed, as in 100 + 50 + 1 = 151. Skin 0 is ignored as
    // an unlock but accepted as the skin in use.
    const std::vector<Case> cases = {
        {"a rewards map", R"({"rewards":{"coin":500,"skin_unlock_3":1}})",
         Totals{{4, 500}, {1103, 1}}},
        {"item_map with text amounts", R"({"item_map":{"dirboard":"2","1":7.8}})",
         Totals{{2, 2}, {4, 7}}},
        {"items as a map", R"({"items":{"buscolor":3}})", Totals{{0, 3}}},
        {"items as an array: ids as reward keys, first readable amount",
         R"({"items":[{"item_id":2,"count":3},{"itemType":"passenger_color","amount":"x","value":4}]})",
         Totals{{0, 3}, {1, 4}}},
        {"an item whose first id key does not resolve gives nothing",
         R"({"items":[{"item_id":"gems","id":4,"count":3}]})", std::nullopt},
        {"plain coins, skins and the skin in use",
         R"({"coins":"250","skin_unlocks":[2,0,-1,4],"currentSkin":0})",
         Totals{{4, 250}, {1102, 1}, {1104, 1}, {1200, 1}}},
        {"skins under their other name, past the table ignored",
         R"({"coin":5,"skins":[1,12,1000000000000]})", Totals{{4, 5}, {1101, 1}}},
        {"every part adds up",
         R"({"rewards":{"coin":100},"items":[{"id":"coin","count":50}],"coins":1})",
         Totals{{4, 151}}},
        {"negative and zero amounts", R"({"rewards":{"coin":-100,"dirboard":0},"coins":-5})",
         std::nullopt},
        {"names the general reader does not know", R"({"gold":100,"dirboard":2})", std::nullopt},
        {"an array is not a reward object", R"([{"item_id":4,"count":1}])", std::nullopt},
        {"null", "null", std::nullopt},
        {"a huge total saturates", R"({"rewards":{"coin":2147483647},"coins":2147483647})",
         Totals{{4, 2147483647}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto data = RewardService::BuildRewardData(nlohmann::json::parse(c.reward));
        // Stops the test on a mismatch, which is what makes reading `*c.expected` below valid
        // whenever `data` holds a value.
        ASSERT_EQ(data.has_value(), c.expected.has_value());
        if (data) {
            // Compares whole maps, so an extra key fails the row just as a wrong amount does.
            EXPECT_EQ(data->ItemCounts, *c.expected);
        }
    }
}

// Accepts every grant, so a false from the service can't have come from the adapter.
class CountingAdapter final : public IGameRewardAdapter {
public:
    int calls = 0;
    bool ApplyReward(const RewardGrantData&) override {
        ++calls;
        return true;
    }
};

TEST_F(RewardServiceTest, ApplyOnlyReachesTheAdapterWithSomethingToGrant) {
    // Nothing readable: false without a call; a reward: the game's adapter grants it.
    CountingAdapter counting;
    RewardService unreadable(counting);
    EXPECT_FALSE(unreadable.ApplyReward(nlohmann::json::parse(R"({"gems":5})")));
    EXPECT_EQ(counting.calls, 0);

    KeltoRewardAdapter game;
    RewardService service(game);
    // A non-zero starting balance tells adding from overwriting: 10 + 90 must give 100, where a
    // plain store would leave 90.
    PlayerInfoCtrl::SaveCoinCount(10);
    EXPECT_TRUE(service.ApplyReward(nlohmann::json::parse(R"({"coins":90,"current_skin":3})")));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 100);
    // The reward only names skin 3 as the one in use and lists no unlock, so this shows that
    // putting a skin in use also unlocks it.
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(3), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 3);
}

}  // namespace
