#include "screens/ship/ShipFinishView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {

// One ship of colour 2 with three seats and its three passengers in row 0: three taps win.
ShipTestLevel ThreeToWin(int coin = 25) {
    ShipTestLevel level;
    level.rows = {"2 2 2", ". . ."};
    level.ships = {{2, 3}};
    level.coin = coin;
    level.crystal = 30;
    return level;
}

class ShipFinishViewTest : public ShipScreensFixture {
protected:
    // Plays the level to its win screen.
    ShipFinishView& Win() {
        PlayLevel(0);
        for (int x = 0; x < 3; ++x) EXPECT_TRUE(TapRole(x, 0)) << x;
        EXPECT_TRUE(Driver().StepUntil([] { return ShipFinishView::Instance() != nullptr; }, 10));
        Driver().StepFrames(2);
        return *ShipFinishView::Instance();
    }
};

// The arrow's zone at the edges of each zone, and its turn past either end.
TEST(ShipFinishArrow, ZonesAndTurns) {
    struct Case {
        float x;
        float rate;
        float speed;
    };
    for (const Case& c :
         {Case{41, 3, 55}, Case{41.5f, 2, 45}, Case{-41, 3, 55}, Case{134, 2, 45},
          Case{134.5f, 1.5f, 30}, Case{-134.5f, 1.5f, 30}, Case{0, 3, 55}, Case{-200, 1.5f, 30}}) {
        const auto s = ShipFinishView::Zone(c.x, {});
        EXPECT_EQ(s.rewardRate, c.rate) << c.x;
        EXPECT_EQ(s.localSpeed, c.speed) << c.x;
    }
    ShipFinishView::ArrowState s;
    s.x = 257;
    s = ShipFinishView::StepArrow(s, 0.01f);
    EXPECT_EQ(s.stepX, -20);
    EXPECT_LT(s.x, 257);
    s.x = -257;
    s = ShipFinishView::StepArrow(s, 0.01f);
    EXPECT_EQ(s.stepX, 20);
    EXPECT_GT(s.x, -257);
    // Inside the ends the direction is kept.
    s.x = 100;
    s.stepX = -20;
    EXPECT_EQ(ShipFinishView::StepArrow(s, 0.01f).stepX, -20);
}

// The video button pays the coins times the rate, rounded up.
TEST(ShipFinishArrow, PayRoundsUp) {
    struct Case {
        int coin;
        float rate;
        int paid;
    };
    for (const Case& c : {Case{25, 1.5f, 38}, Case{25, 2, 50}, Case{25, 3, 75}, Case{25, 1, 25},
                          Case{0, 3, 0}, Case{7, 1.5f, 11}}) {
        EXPECT_EQ(ShipFinishView::Pay(c.coin, c.rate), c.paid) << c.coin << " x " << c.rate;
    }
}

// Play-test: win -> the win screen books the day and the crystals, the arrow runs, the video
// button pays the multiplier under the arrow, the coins fly, and the start scene loads.
TEST_F(ShipFinishViewTest, WinPaysTheMultiplierAndGoesBackToStart) {
    WriteLevels({ThreeToWin()});
    PlayerInfoCtrl::SaveCoinCount(100);
    PlayerInfoCtrl::curShipDayData = DailyDayData{DailyDayLevelState::NotDone, 12, 0, false};
    ShipFinishView& view = Win();
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(12),
              static_cast<int>(DailyDayLevelState::HasDone));
    EXPECT_EQ(ShipCollectData::collectedCount, 30);
    EXPECT_EQ(UiText("Canvas/ShipFinishView/Mid/RewardLeft/Count"), "25");
    EXPECT_EQ(UiText("Canvas/ShipFinishView/Mid/RewardRight/Count"), "30");
    EXPECT_TRUE(UiShown("Canvas/ShipFinishView/RateBg"));
    ASSERT_TRUE(view.ArrowMoving());
    // The arrow starts at the left end and reaches the middle zone.
    auto* arrow = Ui("Canvas/ShipFinishView/RateBg/Arrow")->GetComponent<RectTransform>();
    ASSERT_TRUE(Driver().StepUntil([&] { return std::abs(arrow->AnchoredPosition().x) <= 41; }, 5));
    Driver().StepFrame();
    const float rate = view.RewardRate();
    EXPECT_EQ(rate, 3);
    EXPECT_EQ(UiText("Canvas/ShipFinishView/ContinueAnim/Continue/CoinText"), "75");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFinishView/ContinueAnim/Continue"));
    EXPECT_FALSE(view.ArrowMoving());
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 175);
    EXPECT_EQ(Sent("1030000 FinishGame"), 1);  // as the screen opened
    EXPECT_EQ(Sent("1000016 ShipGameMultCoin"), 1);
    // A second tap, on either button, pays nothing more.
    view.OnClickContinue();
    view.OnClickRewardContinue();
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 175);
    EXPECT_EQ(Sent("1000016 ShipGameMultCoin"), 1);
    EXPECT_EQ(Sent("1000017 ShipFinishGoOn"), 0);
    ASSERT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 5));
    EXPECT_TRUE(PlayerInfoCtrl::ShipHasDoneOneLevel);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    // The whole session, in order: nothing else went out on the way back.
    EXPECT_EQ(journal.sent,
              (std::vector<std::string>{"1030000 FinishGame", "1000016 ShipGameMultCoin"}));
}

// The plain button pays the coins once, whatever the arrow shows; the coins land before the
// scene changes.
TEST_F(ShipFinishViewTest, PlainContinuePaysOnce) {
    WriteLevels({ThreeToWin(25)});
    ShipFinishView& view = Win();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFinishView/ContinueAnim/NoThanks"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 25);
    EXPECT_TRUE(view.Clicked());
    EXPECT_EQ(Sent("1000017 ShipFinishGoOn"), 1);
    Driver().StepSeconds(0.9);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");  // the coins are still flying
    ASSERT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 5));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 25);
    EXPECT_EQ(journal.sent,
              (std::vector<std::string>{"1030000 FinishGame", "1000017 ShipFinishGoOn"}));
}

// A level without a record: the day is still booked, nothing is shown or paid.
TEST_F(ShipFinishViewTest, MissingRecordPaysNothing) {
    WriteLevels({ThreeToWin()});
    PlayLevel(0);
    PlayerInfoCtrl::SaveShipLevel(5);  // no such record
    PlayerInfoCtrl::curShipDayData = DailyDayData{DailyDayLevelState::NotDone, 3, 5, false};
    Logs().Clear();
    ShipFinishView::OpenView();
    Driver().StepFrames(2);
    ShipFinishView* view = ShipFinishView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(3),
              static_cast<int>(DailyDayLevelState::HasDone));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ShipFinishView"), 1);
    view->OnClickRewardContinue();
    Driver().StepSeconds(2);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
}

}  // namespace
