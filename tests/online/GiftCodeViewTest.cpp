// The gift-code dialog in the real game, headless, signed in to the real development server
// with its shipped code table: each code grants its reward once, a second redemption shows the
// server's refusal, blank codes send nothing, a claim in flight blocks the next, and offline
// the dialog answers at once.
#include "online/GiftCodeView.h"
#include "online/LoginGateway.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/RewardView.h"
#include "shell/TopLayerView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Kelto;
using namespace OnlineTest;

namespace {

nlohmann::json ShippedCodeTable() {
    nlohmann::json s = RealLegalSettings();
    s.erase("giftCodes");
    s["giftCodeFile"] = std::string(BUSPIER_SOURCE_DIR) + "/tools/devserver/dev-gift-codes.json";
    return s;
}

class GiftCodeViewTest : public OnlineBootFixture {
protected:
    void SignIn(const DevServerProcess& server) {
        SignInFreshInstall(server, AliceIdToken());
        // The dialog opens over the first level.
        ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }));
        Driver().StepFrames(5);
    }
    GiftCodeView& Open() {
        GiftCodeView* v = GiftCodeView::OpenView();
        EXPECT_NE(v, nullptr);
        Driver().StepFrame();
        return *v;
    }
    static std::string Floating() {
        TopLayerView* top = TopLayerView::MyView();
        if (!top || !top->floatingTextObj() || !top->floatingTextObj()->ActiveSelf()) return "";
        return top->floatingTextObj()->FindChild("Text")->GetComponent<::Text>()->GetText();
    }
    // Types the code into the focused input and claims; waits for the answer to float up.
    std::string Claim(const std::string& code) {
        Pump([] { return Floating().empty(); }, 5);
        GiftCodeView* v = GiftCodeView::Instance();
        EXPECT_NE(v, nullptr);
        if (!v) return "";
        EXPECT_TRUE(v->Input()->IsFocused());
        v->Input()->SetText("");
        InputField::InsertText(code);
        Press("GiftCode/OpenAnim/ClaimBtn");
        Pump([v] { return !v->IsRedeeming() && !Floating().empty(); }, 20);
        return Floating();
    }
    // Where the start screen's reward view shows a granted reward, the player claims it and
    // the items fly in before they count.
    void ClaimShownReward() {
        if (RewardView* shown = RewardView::Instance()) {
            shown->OnClickGetReward();
            Driver().StepSeconds(3);
        }
    }
    struct Counts {
        int coins, bus, passenger, dir;
        bool operator==(const Counts&) const = default;
    };
    static Counts Now() {
        return {PlayerInfoCtrl::GetCoinCount(), PlayerInfoCtrl::GetItemCount(ItemType::BusColor),
                PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor),
                PlayerInfoCtrl::GetItemCount(ItemType::DirBoard)};
    }
};

TEST_F(GiftCodeViewTest, EachDevelopmentCodeGrantsItsRewardExactlyOnce) {
    // Every shape of the shipped table through the dialog: the reward once, then the refusal.
    DevServerProcess server(ShippedCodeTable());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignIn(server);
    Open();
    struct Case {
        const char* code;
        Counts gain;
        std::function<void()> skins;
    };
    const std::vector<Case> cases = {
        {"WELCOME500", {500, 0, 0, 0}, nullptr},
        {"shuffle3", {0, 3, 0, 0}, nullptr},  // codes match ignoring case
        {"BOOSTERPACK", {250, 0, 2, 0}, nullptr},
        {"HELIGOLD", {100, 0, 0, 2}, nullptr},
        {"NEWSKINS",
         {0, 0, 0, 0},
         [] {
             EXPECT_EQ(PlayerInfoCtrl::GetSkinState(3), SkinState::IsUnlock);
             EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(2), SkinState::IsUnlock);
             EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 2);
         }},
    };
    const std::string prefix = Text("giftCodeSuccessPrefix");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Counts before = Now();
        const std::string shown = Claim(c.code);
        EXPECT_EQ(shown.rfind(prefix, 0), 0u) << shown;
        ClaimShownReward();
        const Counts after = Now();
        EXPECT_EQ((Counts{after.coins - before.coins, after.bus - before.bus,
                          after.passenger - before.passenger, after.dir - before.dir}),
                  c.gain);
        if (c.skins) c.skins();
        EXPECT_TRUE(GiftCodeView::Instance()->Input()->GetText().empty());

        EXPECT_EQ(Claim(c.code), "code_already_redeemed");
        EXPECT_EQ(Now(), after);
    }
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/redeem -> 200"), 10);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "GiftCode"), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "KeltoRewardCatalog"), 0);
}

TEST_F(GiftCodeViewTest, BlankCodesSendNothingAndAClaimInFlightBlocksTheNext) {
    // Spaces only: "giftCodeEmpty" floats and no request leaves. A claim while one runs is
    // ignored, with the controls off until the answer.
    DevServerProcess server(ShippedCodeTable());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignIn(server);
    GiftCodeView& view = Open();
    EXPECT_EQ(Claim("   "), Text("giftCodeEmpty"));
    EXPECT_EQ(Count(server.Output(), "/api/v1/redeem"), 0);
    EXPECT_TRUE(view.Input()->IsFocused());

    Pump([] { return Floating().empty(); }, 5);
    InputField::InsertText(" WELCOME500 ");
    Press("GiftCode/OpenAnim/ClaimBtn");
    EXPECT_TRUE(view.IsRedeeming());
    Button* claim = GameObject::Find("Canvas/GiftCode/OpenAnim/ClaimBtn")->GetComponent<Button>();
    EXPECT_FALSE(claim->Interactable());
    EXPECT_FALSE(view.Input()->Interactable());
    view.OnClickClaim();
    ASSERT_TRUE(Pump([&] { return !view.IsRedeeming(); }));
    EXPECT_TRUE(claim->Interactable());
    Pump([] { return false; }, 1);
    EXPECT_EQ(Count(server.Output(), "/api/v1/redeem"), 1);
}

TEST_F(GiftCodeViewTest, OfflineAnswersAtOnce) {
    // No server configured: the claim is answered within a few frames and grants nothing.
    Boot({});
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }, 5));
    Driver().StepFrames(5);
    Open();
    const int coins = PlayerInfoCtrl::GetCoinCount();
    InputField::InsertText("WELCOME500");
    Press("GiftCode/OpenAnim/ClaimBtn");
    Driver().StepFrames(3);
    EXPECT_FALSE(GiftCodeView::Instance()->IsRedeeming());
    EXPECT_FALSE(Floating().empty());
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coins);
}

}  // namespace
