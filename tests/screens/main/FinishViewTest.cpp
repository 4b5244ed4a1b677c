#include "screens/main/FinishView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "bus/GameScreens.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FinishCoinFly.h"
#include "screens/main/ViewParts.h"

#include <gtest/gtest.h>

namespace {
const std::string kView = "Canvas/FinishView/";

class FinishViewTest : public GameScreensFixture {
protected:
    // Plays the level to its finish screen.
    FinishView& Win(int level) {
        GameLogic& logic = StartLevel(level);
        (void)logic;
        EXPECT_TRUE(PlayUntil([] { return FinishView::Instance() != nullptr; }, 300));
        Driver().StepFrame();
        return *FinishView::Instance();
    }
};

// The win is booked as soon as the screen shows, before any tap: next level stored, the cloud
// record saved, the analytics sent; the reward is shown, not yet paid.
TEST_F(FinishViewTest, WinIsBookedBeforeAnyTap) {
    PlayerInfoCtrl::SaveCoinCount(5);
    FinishView& view = Win(kPairsLevel);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "FinishView"), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, FinishView::kPath), 0);
    EXPECT_EQ(view.curLevel, kPairsLevel);
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), kPairsLevel + 1);
    EXPECT_EQ(cloud.Count("main_level_finish_progress"), 1);
    EXPECT_EQ(Events("1010003 MainGameLevelFinish3"), 1);
    EXPECT_EQ(Events("level/0"), 1);
    EXPECT_EQ(Events("level3/0"), 1);
    EXPECT_EQ(TextAt(kView + "Mid/RewardLeft/Count"), std::to_string(view.Reward()));
    EXPECT_GT(view.Reward(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 5);
    EXPECT_EQ(TextAt(kView + "CoinInfo/CoinCount"), "5");
}

// Past the last level the board replays one of the second half (20 fixture levels: the 21st is
// the 11th again); the win pays that level's reward, and nothing is reported missing.
TEST_F(FinishViewTest, AWinPastTheLastLevelPaysTheLevelItReplays) {
    const int pastTheLast = 20;
    StartLevel(pastTheLast);
    // The board's own win opens the screen; here it opens at once, the level unplayed.
    GameScreens::Get().OpenFinishView();
    Driver().StepFrame();
    ASSERT_NE(FinishView::Instance(), nullptr);
    FinishView& view = *FinishView::Instance();
    ASSERT_EQ(view.curLevel, pastTheLast);
    const auto replayed = ConfigCtrl::GetLevelData(ConfigCtrl::ResolveLevelIndex(pastTheLast));
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(view.Reward(), replayed->coin);
    EXPECT_GT(view.Reward(), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ConfigCtrl"), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "FinishView"), 0);
}

// Continue pays once (a second tap during the flight does nothing), the coins are released
// 0.08 s apart, and after the last lands and 0.8 s more the "Start" scene loads.
TEST_F(FinishViewTest, ContinuePaysOnceAndGoesBackToStart) {
    FinishView& view = Win(kPairsLevel);
    const int reward = view.Reward();
    ASSERT_TRUE(Tap(kView + "Continue"));
    EXPECT_TRUE(view.Clicked());
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), reward);
    EXPECT_EQ(cloud.Count("main_level_finish_reward"), 1);
    EXPECT_EQ(Events("1000005 ClickFinishGoOn"), 1);
    Driver().StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kView + "FlyCoin0"));
    EXPECT_FALSE(ShownAt(kView + "FlyCoin1"));
    ASSERT_TRUE(Tap(kView + "Continue"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), reward);
    EXPECT_TRUE(StepUntil([] { return PlayerInfoCtrl::HasDoneOneLevel; }, 3));
    EXPECT_EQ(TextAt(kView + "CoinInfo/CoinCount"), std::to_string(reward));
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 2));
    EXPECT_EQ(FinishView::Instance(), nullptr);
}

// Each coin bursts to its point, rests, then lands on the target and hides; only the last
// coin's landing ends the flight.
TEST_F(FinishViewTest, CoinFlightLegs) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* coin = GameObject::Create("Coin", parent);
    coin->AddComponent<RectTransform>();
    FinishCoinFly& fly = coin->AddComponent<FinishCoinFly>();
    int landed = 0;
    coin->SetActive(false);
    fly.SetData({-280, 600}, {28, -294}, true, [&] { ++landed; });
    coin->SetActive(true);
    Driver().StepSeconds(0.25);
    EXPECT_NEAR(ViewParts::Anchored(coin).x, 28, 0.01);
    EXPECT_NEAR(ViewParts::Anchored(coin).y, -294, 0.01);
    Driver().StepSeconds(0.5);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(coin->ActiveSelf());
    Driver().StepSeconds(0.5);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_NEAR(ViewParts::Anchored(coin).x, -280, 0.01);
}
}  // namespace
