#include "screens/main/BuySkinTipView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"

#include <gtest/gtest.h>

namespace {
const std::string kOffer = "Canvas/BuySkinTipView/OpenAnim/";

class BuySkinTipViewTest : public GameScreensFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        PlayerInfoCtrl::SaveSkinState(0, SkinState::IsUnlock);
    }
};

// Level 23 with 4000 coins offers skin 5 with its price and the coins; level 22 offers none.
TEST_F(BuySkinTipViewTest, OpensOnOfferLevelsOnly) {
    PlayerInfoCtrl::SaveCoinCount(4000);
    PlayerInfoCtrl::SaveLevel(21);
    BuySkinTipView::CheckOpen();
    EXPECT_EQ(BuySkinTipView::Instance(), nullptr);
    PlayerInfoCtrl::SaveLevel(22);
    BuySkinTipView::CheckOpen();
    ASSERT_NE(BuySkinTipView::Instance(), nullptr);
    EXPECT_EQ(BuySkinTipView::SkinIdx(), 5);
    EXPECT_EQ(TextAt(kOffer + "BuyBtn/BtnText"), "4000");
    EXPECT_EQ(TextAt(kOffer + "CoinInfo/CoinCount"), "4000");
    EXPECT_EQ(Logs().Count(LogLevel::Warning, BuySkinTipView::kPath), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// Coins exactly at the price buy it: unlocked, in use, saved at once.
TEST_F(BuySkinTipViewTest, BuyPutsTheSkinInUse) {
    PlayerInfoCtrl::SaveCoinCount(1500);
    PlayerInfoCtrl::SaveLevel(22);
    BuySkinTipView::CheckOpen();
    ASSERT_EQ(BuySkinTipView::SkinIdx(), 2);
    Driver().StepFrame();
    ASSERT_TRUE(Tap(kOffer + "BuyBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(2), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 2);
    EXPECT_EQ(cloud.Count("main_skin_purchase"), 1);
    Driver().StepFrame();
    EXPECT_EQ(BuySkinTipView::Instance(), nullptr);
}

// With too few coins left by the time of the tap the offer just closes.
TEST_F(BuySkinTipViewTest, TooFewCoinsJustCloses) {
    PlayerInfoCtrl::SaveCoinCount(1000);
    PlayerInfoCtrl::SaveLevel(22);
    BuySkinTipView::CheckOpen();
    ASSERT_EQ(BuySkinTipView::SkinIdx(), 1);
    PlayerInfoCtrl::SaveCoinCount(999);
    Driver().StepFrame();
    ASSERT_TRUE(Tap(kOffer + "BuyBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(1), SkinState::IsLock);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 999);
    Driver().StepFrame();
    EXPECT_EQ(BuySkinTipView::Instance(), nullptr);
}
// Bought over a running level: the skin is put in use and the level starts again.
TEST_F(BuySkinTipViewTest, BuyOverTheBoardRestartsTheLevel) {
    GameLogic& logic = StartLevel(kBenchLevel);
    const size_t queue = logic.Queue().size();
    ASSERT_TRUE(SendBus(0));
    ASSERT_TRUE(PlayUntil([&] { return logic.Queue().size() < queue; }, 30));
    PlayerInfoCtrl::SaveCoinCount(4000);
    PlayerInfoCtrl::SaveLevel(22);  // an offer level; the board stays the bench level
    BuySkinTipView::CheckOpen();
    PlayerInfoCtrl::SaveLevel(kBenchLevel);
    ASSERT_EQ(BuySkinTipView::SkinIdx(), 5);
    Driver().StepFrame();
    ASSERT_TRUE(Tap(kOffer + "BuyBtn"));
    Driver().StepFrame();
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 5);
    EXPECT_EQ(logic.Queue().size(), queue);
    EXPECT_EQ(logic.GetLevelCompleteRate(), 0.0f);
}
}  // namespace
