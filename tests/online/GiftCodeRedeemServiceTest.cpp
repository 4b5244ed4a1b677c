// The gift-code reader: every reward shape it understands, the shapes it must refuse, and one
// redemption from the flow's answer to the profile, the reward screen and the cloud save.
#include "config/ConfigCtrl.h"
#include "online/GiftCodeRedeemService.h"
#include "online/GoogleSdkRuntime.h"
#include "online/KeltoGiftCodeRewardAdapter.h"
#include "online/RewardScreen.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace Kelto;

namespace {

using Items = std::vector<GiftCodeRewardItem>;
// Redeem's result has to be started with StartRoutine, so the tests create this empty component on
// a GameObject purely to run it.
struct Host : Component {};

class GiftCodeRedeemServiceTest : public EngineFixture {
protected:
    // Redeem takes this by pointer while the resolving and summary calls take it by reference. As
    // a fixture member it outlives the locals of the test body, including the outcome a routine
    // writes to.
    KeltoGiftCodeRewardAdapter adapter;
};

// The results use the game's own reward ids, which differ from the numeric ids a server sends:
// item_id 2 becomes 0 and item_type 3 becomes 1, while 4 stays 4. Names map directly, so
// "dirboard" gives 2. Skins are encoded by range: skin_unlock3 gives 1100 + 3 = 1103 and
// currentskin2 gives 1200 + 2 = 1202.
TEST_F(GiftCodeRedeemServiceTest, RewardShapes) {
    // Each shape a server may send, and what the reader makes of it.
    struct Case {
        const char* scenario;
        const char* reward;
        // Compared as a vector, so order counts. An empty list means the reader refused the whole
        // reward.
        Items expected;
    };
    // Two rows pin down key precedence. In {"id":0,"item_type":3,"value":9,"num":2} the zero id is
    // passed over for item_type, and num wins over value, giving {1, 2}. An ungrantable entry is
    // dropped on its own, so item_id 77 does not spoil the item_id 3 beside it.
    const std::vector<Case> cases = {
        {"a rewards map with stripped key separators",
         R"({"rewards":{"coin":500,"skin_unlock3":1}})",
         {{4, 500}, {1103, 1}}},
        {"item_map and itemMap are the same map", R"({"item_map":{"dirboard":2}})", {{2, 2}}},
        {"itemMap", R"({"itemMap":{"buscolor":"3"}})", {{0, 3}}},
        {"an array of one item object (numeric 2 is the bus-colour booster)",
         R"([{"item_id":2,"count":3}])",
         {{0, 3}}},
        {"one item object", R"({"itemId":4,"itemCount":250})", {{4, 250}}},
        {"item and amount keys are tried in order",
         R"({"id":0,"item_type":3,"value":9,"num":2})",
         {{1, 2}}},
        {"fractions are rounded down, texts read",
         R"([{"itemType":"4","amount":10.9}])",
         {{4, 10}}},
        {"a text item id is not a number: read as named rewards, none of them known",
         R"({"itemId":"dirboard","amount":2})",
         {}},
        {"plain members as named rewards", R"({"gold":100,"queue_jump":1})", {{4, 100}, {2, 1}}},
        {"currentskin2 sets skin 2 in use", R"({"rewards":{"currentskin2":1}})", {{1202, 1}}},
        {"an empty rewards map falls back to the object's members",
         R"({"rewards":{},"coins":30})",
         {{4, 30}}},
        {"only the understood part of a mixed reward",
         R"({"rewards":{"coin":5,"gems":9}})",
         {{4, 5}}},
        {"negative, zero and huge amounts grant nothing",
         R"({"rewards":{"coin":-500,"dirboard":0,"buscolor":1e30}})",
         {}},
        {"an id that is not grantable",
         R"([{"item_id":3,"count":1},{"item_id":77,"count":1}])",
         {{1, 1}}},
        {"a skin past the table", R"({"rewards":{"skinunlock40":1,"1399":1}})", {}},
        {"null", "null", {}},
        {"a number", "12", {}},
        {"a text", R"("coins")", {}},
        {"an array of numbers", "[4,500]", {}},
        {"booleans are not amounts", R"({"coin":true})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // The parse throws on malformed text, so each row must be valid JSON. The row "null"
        // therefore tests a JSON null, not a missing reward.
        EXPECT_EQ(GiftCodeRedeemService::ResolveRewards(nlohmann::json::parse(c.reward), adapter),
                  c.expected);
    }
}

TEST_F(GiftCodeRedeemServiceTest, RewardMapAndSummaryKeepFirstAppearanceOrder) {
    // Repeated ids add up in the place they first appeared; the summary reads like the map.
    const Items items = {{4, 500}, {0, 1}, {4, 250}, {1101, 1}};
    const auto map = GiftCodeRedeemService::BuildRewardMap(items);
    // A vector of pairs keeps the order that a std::map would lose by sorting 0 ahead of 4. The
    // second coin entry joins the first: 500 + 250 = 750 in slot one.
    EXPECT_EQ(map, (std::vector<std::pair<int, int>>{{4, 750}, {0, 1}, {1101, 1}}));
    EXPECT_EQ(GiftCodeRedeemService::BuildSummary(items, adapter),
              "Coinsx750, " + adapter.GetRewardDisplayName(0) + "x1, Bus Skinx1");
    EXPECT_EQ(GiftCodeRedeemService::BuildSummary({}, adapter), "");
}

TEST_F(GiftCodeRedeemServiceTest, AHugeGiftWithNoScreenFillsTheStockToTheTop) {
    // With no reward screen installed the gift is credited at once; a count that would pass the
    // largest int stops there instead of wrapping to a negative one stored as 0.
    ASSERT_FALSE(RewardScreen::IsInstalled());
    // A non-zero start is what forces the overflow: 420 + 2147483647 is past the largest int,
    // whereas from 0 the sum would just fit.
    PlayerInfoCtrl::SaveCoinCount(420);
    // The parsed document is a temporary that lives until the end of this statement, so the
    // reference from at() stays valid while ResolveRewards reads it.
    const Items items = GiftCodeRedeemService::ResolveRewards(
        nlohmann::json::parse(R"({"reward":{"rewards":{"coin":2147483647,"buscolor":5}}})")
            .at("reward"),
        adapter);
    // buscolor comes first although the text names coin first, because nlohmann::json keeps object
    // members sorted by key.
    ASSERT_EQ(items, (Items{{0, 5}, {4, 2147483647}}));
    // Granting has two steps, each item and then the whole list once. Balances are read after
    // both, so the test does not fix which step credits them.
    for (const GiftCodeRewardItem& item : items) adapter.ApplyReward(item);
    adapter.OnRewardsApplied(items);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 5);
}

// Answers redemptions with a scripted result and records the cloud-save requests.
class ScriptedFlow final : public IBootstrapFlow {
public:
    // Left empty, the request stays unanswered and the caller keeps waiting.
    std::optional<ServiceResult<RedeemResponseData>> answer;
    std::vector<std::string> saves;
    int redeems = 0;
    void RedeemDetailed(
        const std::string&,
        std::function<void(const ServiceResult<RedeemResponseData>&)> done) override {
        ++redeems;
        // The callback runs inside RedeemDetailed, before it returns, so Redeem must cope with an
        // answer that arrives before it begins to wait.
        if (answer) done(*answer);
    }
    void SaveCloudSaveNow(const std::string& reason) override { saves.push_back(reason); }
};

// Records what it is asked to show and credits nothing, which lets a test tell the reader's own
// grants from the screen's.
class RecordingRewardScreen final : public IRewardScreen {
public:
    std::vector<std::map<int, int>> opened;
    void Open(const std::map<int, int>& reward) override { opened.push_back(reward); }
};

TEST_F(GiftCodeRedeemServiceTest, RedemptionGrantsEachRewardOnceAndSavesAtOnce) {
    // Skins reach the profile, boosters and coins the reward screen (which credits them), the
    // cloud save is asked to upload at once, and the outcome lists and summarizes it all.
    ScriptedFlow flow;
    RedeemResponseData data;
    data.reward =
        nlohmann::json::parse(R"({"rewards":{"coin":500,"current_skin_4":1,"dirboard":2}})");
    flow.answer = ServiceResult<RedeemResponseData>::Ok(data, 200, "");
    GoogleSdkRuntime::Register(&flow);
    RecordingRewardScreen screen;
    // Declared after the screen it points to, so it is destroyed first.
    RewardScreen::Installation installed(&screen);
    PlayerInfoCtrl::SaveCoinCount(100);
    Host& host = GameObject::Create("Host")->AddComponent<Host>();

    // Empty until the callback runs, which separates "not answered" from "answered with a
    // failure".
    std::optional<GiftCodeRedeemOutcome> outcome;
    host.StartRoutine(GiftCodeRedeemService::Redeem(
        "GIFT", &adapter, [&](const GiftCodeRedeemOutcome& o) { outcome = o; }));
    Driver().StepFrames(2);
    // The flow is a local registered by pointer, so it is taken out before it goes out of scope.
    GoogleSdkRuntime::Unregister(&flow);

    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->IsSuccess);
    EXPECT_EQ(outcome->Rewards, (Items{{4, 500}, {1204, 1}, {2, 2}}));
    EXPECT_EQ(outcome->Message, "Coinsx500, Bus Skinx1, Helicopterx2");
    // The single reward 1204 does both jobs: it unlocks skin 4 and puts it in use.
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(4), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 4);
    ASSERT_EQ(screen.opened.size(), 1u);
    // 1204 is absent here although the outcome lists it, since skins bypass the screen.
    EXPECT_EQ(screen.opened[0], (std::map<int, int>{{2, 2}, {4, 500}}));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 100);  // the screen credits, not the reader
    ASSERT_FALSE(flow.saves.empty());
    // Checks just the last reason, so earlier save requests with other reasons are allowed.
    EXPECT_EQ(flow.saves.back(), "gift_code_reward");
}

TEST_F(GiftCodeRedeemServiceTest, FailuresCarryTheRightMessage) {
    // The server's refusal text, the fallback for an empty one, and an unreadable reward.
    struct Case {
        const char* scenario;
        std::optional<ServiceResult<RedeemResponseData>> answer;
        std::string message;
    };
    RedeemResponseData unreadable;
    unreadable.reward = nlohmann::json::parse(R"({"itemId":"dirboard","amount":2})");
    // The first row fails with status 200 and the last is an Ok result whose reward resolves to
    // nothing. Success thus depends on the result and on a readable reward, not on the HTTP
    // status.
    const std::vector<Case> cases = {
        {"server refusal",
         ServiceResult<RedeemResponseData>::Fail("code_already_redeemed", 200, ""),
         "code_already_redeemed"},
        {"refusal without text", ServiceResult<RedeemResponseData>::Fail("", 500, ""),
         ConfigCtrl::GetStringByKey("giftCodeFailedRetry")},
        {"nothing understood", ServiceResult<RedeemResponseData>::Ok(unreadable, 200, ""),
         ConfigCtrl::GetStringByKey("giftCodeInvalidReward")},
    };
    Host& host = GameObject::Create("Host")->AddComponent<Host>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // A fresh flow for each case keeps saves empty at the start, so the check below speaks for
        // this case alone.
        ScriptedFlow flow;
        flow.answer = c.answer;
        GoogleSdkRuntime::Register(&flow);
        std::optional<GiftCodeRedeemOutcome> outcome;
        host.StartRoutine(GiftCodeRedeemService::Redeem(
            "GIFT", &adapter, [&](const GiftCodeRedeemOutcome& o) { outcome = o; }));
        Driver().StepFrames(2);
        GoogleSdkRuntime::Unregister(&flow);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(outcome->IsSuccess);
        EXPECT_EQ(outcome->Message, c.message);
        EXPECT_TRUE(outcome->Rewards.empty());
        // With nothing granted there is nothing to upload.
        EXPECT_TRUE(flow.saves.empty());
    }
}

TEST_F(GiftCodeRedeemServiceTest, NoCallerWaitsForeverOffline) {
    // No flow at all answers at once; a flow that goes away mid-request answers then.
    Host& host = GameObject::Create("Host")->AddComponent<Host>();
    std::optional<GiftCodeRedeemOutcome> outcome;
    host.StartRoutine(GiftCodeRedeemService::Redeem(
        "GIFT", &adapter, [&](const GiftCodeRedeemOutcome& o) { outcome = o; }));
    // No frame is stepped before this check, so the answer must come within StartRoutine itself.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->IsSuccess);
    EXPECT_EQ(outcome->Message, ConfigCtrl::GetStringByKey("giftCodeFailedRetry"));

    // Clears the first answer, which would otherwise satisfy the later checks.
    outcome.reset();
    ScriptedFlow silent;  // never answers
    GoogleSdkRuntime::Register(&silent);
    host.StartRoutine(GiftCodeRedeemService::Redeem(
        "GIFT", &adapter, [&](const GiftCodeRedeemOutcome& o) { outcome = o; }));
    Driver().StepFrames(3);
    EXPECT_FALSE(outcome.has_value());
    // Removing the flow is what ends the wait: the three frames before it left the request
    // pending, and the two after it must bring a failure.
    GoogleSdkRuntime::Unregister(&silent);
    Driver().StepFrames(2);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->IsSuccess);
}

}  // namespace
