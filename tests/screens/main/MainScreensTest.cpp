#include "screens/main/MainScreens.h"

#include "GameScreensFixture.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/WaitPosEx.h"
#include "config/ConfigCtrl.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishView.h"
#include "screens/main/GameSceneView.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/ScoreView.h"
#include "screens/main/ViewParts.h"
#include "support/BusBot.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
class MainScreensTest : public GameScreensFixture {
protected:
    bool InStart() { return SceneManager::ActiveSceneName() == "Start"; }
    // The row level played to its loss; the fail screen is up.
    GameLogic& LoseTheRowLevel() {
        GameLogic& logic = StartLevel(kRowLevel);
        for (int piece = 0; piece < 8 && !logic.FailPending(); ++piece) SendBus(piece);
        EXPECT_TRUE(StepUntil([] { return FailView::Instance() != nullptr; }, 3));
        Driver().StepFrame();
        return logic;
    }
    using Rows = std::vector<std::string>;
};

// The "Game" scene puts its screens in the board's seam while it lives, and takes them out
// when it ends.
TEST_F(MainScreensTest, InstalledWhileTheGameSceneLives) {
    EXPECT_FALSE(GameScreens::IsInstalled());
    StartLevel(kBenchLevel);
    EXPECT_TRUE(GameScreens::IsInstalled());
    EXPECT_NE(GameSceneView::Instance(), nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Info, "GameScreens: open"), 0);
    ASSERT_TRUE(Driver().LoadScene("Start"));
    EXPECT_FALSE(GameScreens::IsInstalled());
}

// Win -> finish screen -> continue -> the start scene -> the next level is the one played.
TEST_F(MainScreensTest, WinContinueNextLevel) {
    StartLevel(kPairsLevel);
    ASSERT_TRUE(PlayUntil([] { return FinishView::Instance() != nullptr; }));
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/FinishView/Continue"));
    ASSERT_TRUE(StepUntil([&] { return InStart(); }, 5));
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), kPairsLevel + 1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 20);
    ASSERT_TRUE(Driver().LoadScene("Game"));
    Driver().StepFrame();
    EXPECT_EQ(BusServices::CurLevel(), kPairsLevel + 1);
    EXPECT_EQ(TextAt("Canvas/GameSceneView/Top/LevelText"), "LEVEL 4");
}

// Loss -> fail screen -> keep playing (video, as often as it takes) -> the level is won.
TEST_F(MainScreensTest, LossKeepPlayingWin) {
    GameLogic& logic = StartLevel(kRowLevel);
    for (int piece = 0; piece < 8 && !logic.FailPending(); ++piece) SendBus(piece);
    ASSERT_TRUE(StepUntil([] { return FailView::Instance() != nullptr; }, 3));
    int keptPlaying = 0;
    while (FailView::Instance() && keptPlaying < 4) {
        Driver().StepFrame();
        ASSERT_TRUE(Tap("Canvas/FailView/OpenAnim/bg/RightBtn"));
        ++keptPlaying;
        Driver().StepFrame();
        EXPECT_EQ(FailView::Instance(), nullptr);
        ASSERT_TRUE(PlayUntil(
            [] { return FinishView::Instance() != nullptr || FailView::Instance() != nullptr; }));
    }
    ASSERT_NE(FinishView::Instance(), nullptr);
    Driver().StepFrame();
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), kRowLevel + 1);
    EXPECT_EQ(Events("1000014 RelifeGame"), keptPlaying);
}

// A won level sends, in order: the level counters as the win screen is made, the level's own
// finish event (index 2 is the third level) as it shows, the plain continue on the tap; the
// way back to the start scene sends nothing more.
TEST_F(MainScreensTest, WonAndContinuedSendsTheFinishRows) {
    StartLevel(kPairsLevel);
    ASSERT_TRUE(PlayUntil([] { return FinishView::Instance() != nullptr; }));
    Driver().StepFrame();
    EXPECT_EQ(journal.sent, (Rows{"level()", "level3()", "1010003 MainGameLevelFinish3"}));
    ASSERT_TRUE(Tap("Canvas/FinishView/Continue"));
    ASSERT_TRUE(Tap("Canvas/FinishView/Continue"));  // a second tap is no second continue
    ASSERT_TRUE(StepUntil([&] { return InStart(); }, 5));
    Driver().StepFrame();
    EXPECT_EQ(journal.sent, (Rows{"level()", "level3()", "1010003 MainGameLevelFinish3",
                                  "1000005 ClickFinishGoOn"}));
}

// One level, every way the player pays to go on: keep playing for coins, a booster bought
// with coins and used at once, a locked slot opened with coins. Each counts one more booster
// use, and the running total goes out with it before the purchase's own event.
TEST_F(MainScreensTest, PaidHelpCountsTheBoosterUses) {
    PlayerInfoCtrl::SaveCoinCount(5000);
    PlayerInfoCtrl::SetItemUnlocked(ItemType::BusColor);
    GameLogic& logic = LoseTheRowLevel();
    ASSERT_TRUE(journal.sent.empty());
    ASSERT_TRUE(Tap("Canvas/FailView/OpenAnim/bg/LeftBtn"));
    Driver().StepFrame();
    ASSERT_EQ(FailView::Instance(), nullptr);
    EXPECT_EQ(journal.sent, (Rows{"itemtimes(1)", "1000014 RelifeGame"}));

    journal.Clear();
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().Any(); }, 5));  // the re-order ends
    ASSERT_TRUE(Tap("Canvas/GameSceneView/Bottom/BottomBg/BusColorBtn"));
    ASSERT_NE(ItemBuyView::Instance(), nullptr);
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/ItemBuyView/OpenAnim/BuyBtn"));
    EXPECT_EQ(journal.sent, (Rows{"1000010 UseItemWithCoin1", "itemtimes(2)"}));

    journal.Clear();
    WaitPosEx* locked = nullptr;
    for (int i = 0; WaitPosEx* slot = logic.GetWaitPos(i); ++i)
        if (!slot->isUnlock && !slot->IsVipPos && !locked) locked = slot;
    ASSERT_NE(locked, nullptr);
    locked->OnClickUnlock();
    locked->OnClickUnlock();  // already open: nothing
    EXPECT_EQ(journal.sent, (Rows{"itemtimes(3)", "1000013 ClickUnlockWaitPos"}));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 5000 - 900 - 900 - 1000);
}

// Giving up sends the level's fail event once, on the tap that ends the walk-through; the
// confirmation that follows sends nothing.
TEST_F(MainScreensTest, GivingUpSendsTheFailRowOnce) {
    LoseTheRowLevel();
    ASSERT_TRUE(Tap("Canvas/FailView/OpenAnim/bg/GiveUpBtn"));
    EXPECT_TRUE(journal.sent.empty());
    ASSERT_TRUE(Tap("Canvas/FailView/OpenAnim/bg/GiveUpBtn"));
    ASSERT_NE(FailConfirmView::Instance(), nullptr);
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/FailConfirmView/Panel/RightBtn"));
    Driver().StepFrame();
    EXPECT_EQ(journal.sent, (Rows{"1020002 MainGameLevelFail2"}));
}

// Back key -> return confirmation -> give up: back at the start scene, the level not won.
TEST_F(MainScreensTest, BackKeyGiveUp) {
    PlayerInfoCtrl::SetContinuousWin(3);
    StartLevel(kBenchLevel);
    ASSERT_TRUE(GameSceneView::Instance()->OnBack());
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/ReturnConfirmView/Panel/RightBtn"));
    ASSERT_TRUE(StepUntil([&] { return InStart(); }, 1));
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), kBenchLevel);
    EXPECT_EQ(PlayerInfoCtrl::GetContinuousWin(), 0);
}
// Five wins in a row, each continued back to the start screen: the fifth return offers the
// rating dialog, the four before it do not.
TEST_F(MainScreensTest, FiveWinsInARowOfferTheRatingDialog) {
    for (int win = 1; win <= 5; ++win) {
        StartLevel(kPairsLevel);
        ASSERT_TRUE(PlayUntil([] { return FinishView::Instance() != nullptr; })) << "win " << win;
        Driver().StepFrame();
        ASSERT_TRUE(Tap("Canvas/FinishView/Continue"));
        ASSERT_TRUE(StepUntil([&] { return InStart(); }, 5));
        EXPECT_EQ(PlayerInfoCtrl::GetContinuousWin(), win);
        Driver().StepSeconds(1.5);
        EXPECT_EQ(ScoreView::Instance() != nullptr, win == 5) << "after win " << win;
    }
}

// A new player on the shipped resources: Boot goes straight into the tutorial level, the
// win's continue flies the coins and pays the level's reward, and the start screen offers
// level 2.
class FirstLevelPlayTest : public EngineFixture {};

TEST_F(FirstLevelPlayTest, ANewPlayerWinsTheTutorialAndReturnsToLevelTwo) {
    ASSERT_TRUE(Driver().LoadScene("Boot"));
    ASSERT_TRUE(Driver().StepUntil(
        [] { return SceneManager::ActiveSceneName() == "Game" && GameLogic::Instance(); }, 10));
    EXPECT_EQ(BusServices::CurLevel(), 0);
    const int coinsBefore = PlayerInfoCtrl::GetCoinCount();
    const auto level0 = ConfigCtrl::GetLevelData(0);
    ASSERT_TRUE(level0.has_value());
    ASSERT_GT(level0->coin, 0);

    ASSERT_TRUE(Driver().StepUntil(
        [&] {
            if (FinishView::Instance()) return true;
            if (GameLogic* logic = GameLogic::Instance()) BusBot(Driver(), *logic).Move();
            return false;
        },
        300));
    Driver().StepFrame();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/FinishView/Continue"));
    ASSERT_TRUE(Driver().StepUntil(
        [] {
            GameObject* coin = GameObject::Find("Canvas/FinishView/FlyCoin0");
            return coin && coin->ActiveSelf();
        },
        2))
        << "no coin flight";
    ASSERT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 10));
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coinsBefore + level0->coin);
    Driver().StepFrames(2);
    EXPECT_EQ(ViewParts::ShownText(
                  GameObject::Find("Canvas/StartView/Main/Bottom/LevelBtn1/LevelBtn/LevelText")),
              "Level 2");
}
}  // namespace
