#include "screens/main/FailView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FailConfirmView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const std::string kView = "Canvas/FailView/OpenAnim/";
const std::string kMid = kView + "bg/Midbg/";

class FailViewTest : public GameScreensFixture {
protected:
    // The row level lost: buses the head cannot board fill every open slot.
    GameLogic& Lose(bool openEverySlot = false) {
        GameLogic& logic = StartLevel(kRowLevel);
        while (openEverySlot && logic.HasUnlockWaitPos()) logic.UnlockOneWaitPos();
        for (int piece = 0; piece < 8 && !logic.FailPending(); ++piece) SendBus(piece);
        EXPECT_TRUE(logic.FailPending());
        EXPECT_TRUE(StepUntil([] { return FailView::Instance() != nullptr; }, 3));
        Driver().StepFrame();
        return logic;
    }
    int OpenSlots(GameLogic& logic) {
        int open = 0;
        for (int i = 0; WaitPosEx* slot = logic.GetWaitPos(i); ++i) open += slot->isUnlock;
        return open;
    }
};

// The loss screen shows the price and the coins, with the slot offer while a slot is locked.
TEST_F(FailViewTest, ShowsTheOffer) {
    PlayerInfoCtrl::SaveCoinCount(2500);
    Lose();
    EXPECT_EQ(Logs().Count(LogLevel::Warning, FailView::kPath), 0);
    EXPECT_EQ(TextAt(kView + "bg/LeftBtn/CoinText"), "900");
    EXPECT_EQ(TextAt(kView + "CoinInfo/CoinCount"), "2500");
    EXPECT_TRUE(ShownAt(kMid + "WaitPosOpen"));
    EXPECT_FALSE(ShownAt(kMid + "ResetPassenger"));
}

// With no slot left to open, the screen offers the passenger re-order under its own title.
TEST_F(FailViewTest, NoSlotLeftOffersTheReorder) {
    Lose(/*openEverySlot=*/true);
    EXPECT_FALSE(ShownAt(kMid + "WaitPosOpen"));
    EXPECT_TRUE(ShownAt(kMid + "ResetPassenger"));
    EXPECT_EQ(TextAt(kMid + "MidTitle"), "Sort the passengers to keep going!");
}

// Keep playing for coins: 900 go, one more slot opens, the queue re-orders, the screen closes
// and the level goes on; with too few coins only the message.
TEST_F(FailViewTest, KeepPlayingWithCoins) {
    PlayerInfoCtrl::SaveCoinCount(899);
    GameLogic& logic = Lose();
    const int before = OpenSlots(logic);
    ASSERT_TRUE(Tap(kView + "bg/LeftBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 899);
    EXPECT_NE(FailView::Instance(), nullptr);
    EXPECT_EQ(OpenSlots(logic), before);
    PlayerInfoCtrl::SaveCoinCount(1000);
    Driver().StepSeconds(1.3);  // the message has gone
    ASSERT_TRUE(Tap(kView + "bg/LeftBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 100);
    EXPECT_EQ(OpenSlots(logic), before + 1);
    EXPECT_TRUE(logic.Boosters().passengerColorState);
    EXPECT_EQ(Events("1000014 RelifeGame"), 1);
    EXPECT_EQ(Events("itemtimes/1"), 1);
    Driver().StepFrame();
    EXPECT_EQ(FailView::Instance(), nullptr);
}

// Giving up without cups: the level picture's progress first, then the confirmation; the
// streak ends and the analytics say which level was given up.
TEST_F(FailViewTest, GiveUpWithoutCupsTakesTwoTaps) {
    PlayerInfoCtrl::SetContinuousWin(4);
    GameLogic& logic = Lose();
    ASSERT_EQ(logic.CollectFlagCount(), 0);
    ASSERT_TRUE(Tap(kView + "bg/GiveUpBtn"));
    EXPECT_TRUE(ShownAt(kMid + "LevelProg"));
    EXPECT_FALSE(ShownAt(kMid + "WaitPosOpen"));
    EXPECT_EQ(TextAt(kMid + "MidTitle"), "Give up now and this level's picture stays unfinished!");
    const float rate = logic.GetLevelCompleteRate();
    EXPECT_EQ(TextAt(kMid + "LevelProg/RateTxt"),
              std::to_string(static_cast<int>(std::nearbyint(rate * 100))) + "%");
    EXPECT_EQ(FailConfirmView::Instance(), nullptr);
    ASSERT_TRUE(Tap(kView + "bg/GiveUpBtn"));
    EXPECT_NE(FailConfirmView::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetContinuousWin(), 0);
    EXPECT_EQ(Events("1020002 MainGameLevelFail2"), 1);
    Driver().StepFrame();
    EXPECT_EQ(FailView::Instance(), nullptr);
}

// Giving up after cups were carried away takes a third tap: the cups that would be lost.
TEST_F(FailViewTest, GiveUpWithCupsTakesThreeTaps) {
    GameLogic& logic = StartLevel(kDownLevel);  // its bus0 carries a cup
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return logic.CollectFlagCount() == 1; }, 15));
    FailView::OpenView();
    Driver().StepFrame();
    ASSERT_TRUE(Tap(kView + "bg/GiveUpBtn"));
    EXPECT_TRUE(ShownAt(kMid + "LevelProg"));
    ASSERT_TRUE(Tap(kView + "bg/GiveUpBtn"));
    EXPECT_FALSE(ShownAt(kMid + "LevelProg"));
    EXPECT_TRUE(ShownAt(kMid + "CupImg"));
    EXPECT_EQ(TextAt(kMid + "CupImg/CupCount"), "+1");
    EXPECT_EQ(TextAt(kMid + "MidTitle"), "Give up now and you lose the cups you collected!");
    EXPECT_EQ(FailConfirmView::Instance(), nullptr);
    ASSERT_TRUE(Tap(kView + "bg/GiveUpBtn"));
    EXPECT_NE(FailConfirmView::Instance(), nullptr);
}
}  // namespace
