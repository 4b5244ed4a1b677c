// Play-tests of what the player sees of a try's progress and its end: the passengers-left
// digits, the win with its effect, music fade and finish screen.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"

namespace {
class LevelFlowTest : public BusPlayFixture {};

// Digits: 125 passengers show 1, 2, 5.
TEST_F(LevelFlowTest, PassengersLeftDigits) {
    StartLevel(kCrowd);
    EXPECT_TRUE(GameObject::Find("MapBg/RoleLeftCount/2"));
    EXPECT_EQ(DigitPictures(), "125");
}

// The digits' pictures follow the count as passengers board, and when the level restarts.
TEST_F(LevelFlowTest, DigitPicturesFollowTheCount) {
    GameLogic& logic = StartLevel(kPairs);  // queue: blue x4, red x8; bus0, bus1 red, bus2 blue
    EXPECT_EQ(DigitPictures(), "16");
    for (int bus : {2, 0}) {  // sixteen down to twelve, then below ten: the tens digit goes
        TapBus(bus);
        ASSERT_TRUE(WaitArrived(bus));
    }
    for (size_t left : {15u, 12u, 9u}) {
        ASSERT_TRUE(StepUntil([&] { return logic.Queue().size() <= left; }, 10));
        EXPECT_EQ(DigitPictures(), std::to_string(logic.Queue().size()));
    }
    logic.ClearMap();
    Driver().StepFrame();
    EXPECT_EQ(DigitPictures(), "16");
}

// The last bus driving away wins, even with passengers still queued; the finish screen opens
// 1.5 s after, the win effect shows meanwhile.
TEST_F(LevelFlowTest, LastBusLeavingWinsWithPassengersQueued) {
    GameLogic& logic = StartLevel(kLeftover);  // one red bus, four red and three blue passengers
    TapBus(0);
    Handle<BusEx> bus = Bus(0);
    ASSERT_TRUE(WaitArrived(0));
    ASSERT_TRUE(StepUntil([&] { return !bus; }, 15));
    const double gone = Now();
    EXPECT_EQ(logic.Queue().size(), 3u);
    EXPECT_TRUE(logic.WinPending());
    EXPECT_TRUE(GameObject::Find("Canvas/win"));
    EXPECT_EQ(screens.finishViews, 0);
    ASSERT_TRUE(StepUntil([&] { return screens.finishViews == 1; }, 3));
    EXPECT_NEAR(Now() - gone, 1.5, 0.04);
    EXPECT_FALSE(GameObject::Find("Canvas/win"));
    EXPECT_EQ(screens.failViews, 0);
    EXPECT_EQ(logic.FinishViewsOpened(), 1);
    // The win starts once: nothing more opens while the player looks at the finish screen.
    Driver().StepSeconds(3.0);
    EXPECT_EQ(screens.finishViews, 1);
}
}  // namespace
