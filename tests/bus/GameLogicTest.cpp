// Play-tests of the scene's controller as a whole: a level start on the first level, and
// another try rebuilding the level in place.
#include "BusPlayFixture.h"

#include "bus/BoosterRules.h"
#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/HelicopterEx.h"
#include "bus/PassengerEx.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
class GameLogicTest : public BusPlayFixture {};

// Level 0 plays the file's colours and points at the fourth bus.
TEST_F(GameLogicTest, FirstLevelUsesFileColoursAndPointsAtBusThree) {
    GameLogic& logic = StartLevel(kTutorial, /*randomColors=*/true);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(GameLogic::Mapping().realColor[c], c);
    EXPECT_EQ(BodyColor(*Bus(2)), PublicConst::Colors[2]);
    GameObject* pointer = Pointer();
    ASSERT_NE(pointer, nullptr);
    // Its tip floats over bus 3's roof and lands on that roof where the player sees it.
    const glm::vec3 finger = pointer->transform().Position();
    const glm::vec3 bus3 = Bus(3)->transform().Position();
    EXPECT_GT(finger.y, bus3.y + 1.5f);
    EXPECT_LT(glm::length(ScreenPointOf(finger) - ScreenPointOf(bus3 + glm::vec3(0, 1, 0))), 3.0f);
    EXPECT_EQ(logic.BusParent()->GetChild(0), pointer);
}

// Try again: the board and queue are built afresh, the slots emptied, the cups collected so far
// forgotten, the same cup pieces kept.
TEST_F(GameLogicTest, ClearMapRebuildsTheLevel) {
    GameLogic& logic = StartLevel(kDown);  // two cup buses; four passengers of bus0's colour first
    TapBus(0);
    Handle<BusEx> cupBus = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return !cupBus; }, 15));
    EXPECT_EQ(logic.CollectFlagCount(), 1);
    ParkBus(1, 1);
    ASSERT_TRUE(Slot(1)->HasBus());
    logic.ClearMap();
    Driver().StepFrame();
    EXPECT_EQ(logic.CollectFlagCount(), 0);
    EXPECT_FALSE(Slot(1)->HasBus());
    ASSERT_EQ(BusesInScene(), 2);
    EXPECT_EQ(Bus(0)->waitPosIndex, -1);
    EXPECT_EQ(Bus(1)->waitPosIndex, -1);
    EXPECT_EQ(logic.Queue().size(), 8u);
    EXPECT_TRUE(CupShown(0));
    EXPECT_TRUE(CupShown(1));
    // Only the rebuilt pieces remain under the board and the pier.
    EXPECT_EQ(logic.BusParent()->ChildCount(), 2);
    EXPECT_EQ(GameObject::Find("RoleParent")->ChildCount(), 3 + 8);
    // No bus of the old try still waits for passengers: the queue walks in and stays.
    Driver().StepSeconds(2.0);
    EXPECT_EQ(logic.Queue().size(), 8u);
}

// Another try on a crowded level keeps its cup piece and its 125 passengers.
TEST_F(GameLogicTest, ClearMapKeepsTheCupPieces) {
    GameLogic& logic = StartLevel(kCrowd);
    ParkBus(0, 1);
    logic.ClearMap();
    Driver().StepFrame();
    ASSERT_EQ(BusesInScene(), 1);
    EXPECT_TRUE(CupShown(0));
    EXPECT_EQ(logic.Queue().size(), 125u);
    EXPECT_EQ(GameObject::Find("RoleParent")->ChildCount(), 3 + 125);
}

// The level with every special piece (keys and cages of the three metals, a tunnel, a slider)
// played to the win through taps; every tunnel and slider bus and every cage took part.
TEST_F(GameLogicTest, SpecialPiecesLevelPlaysToTheWin) {
    GameLogic& logic = StartLevel(kSpecial, /*randomColors=*/true);
    EXPECT_EQ(logic.Board().Keys().KeyBuses().size(), 3u);
    EXPECT_EQ(logic.Board().Keys().LockBuses().size(), 3u);
    ASSERT_EQ(logic.Board().Tunnels().size(), 1u);
    ASSERT_EQ(logic.Board().Sliders().size(), 1u);
    EXPECT_EQ(logic.Buses().size(), 8u + 3u);  // the board's buses and the slider's
    EXPECT_TRUE(PlayToEnd(300));
    EXPECT_TRUE(logic.Queue().empty());
    EXPECT_EQ(logic.Board().Tunnels().front()->BusesInside(), 0);
    EXPECT_EQ(logic.Board().Tunnels().front()->bornCount, 3);
    EXPECT_TRUE(logic.Board().Sliders().front()->sliderBusExList.empty());
    EXPECT_TRUE(logic.Board().Keys().LockBuses().empty());
    EXPECT_TRUE(logic.Buses().empty());
}

// The special level again, with every booster on the way: the bus shuffle, the helicopter lifting
// the gold key bus out of the pack into the VIP slot, the passenger re-order; then taps to the win.
TEST_F(GameLogicTest, SpecialPiecesLevelPlaysToTheWinWithEveryBooster) {
    GameLogic& logic = StartLevel(kSpecial, /*randomColors=*/true);
    HelicopterEx* heli = logic.Helicopter();
    ASSERT_NE(heli, nullptr);
    ASSERT_TRUE(StepUntil([&] { return heli->FlyInDone(); }, 10));
    const auto idle = [&] { return !logic.Boosters().Any(); };

    ASSERT_TRUE(logic.UseBusColorItem());
    ASSERT_TRUE(StepUntil(idle, 5));

    Handle<BusEx> keyBus = Bus(0);
    Handle<BusEx> goldCage = Bus(3);
    ASSERT_TRUE(goldCage && goldCage->isCageLock);
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return heli->IsFree() && heli->FlyInDone(); }, 30));
    EXPECT_TRUE(!keyBus || keyBus->waitPosIndex == 0);  // set down in the VIP slot
    EXPECT_FALSE(goldCage->isCageLock);

    ASSERT_TRUE(logic.UsePassengerColorItem());
    ASSERT_TRUE(StepUntil(idle, 5));

    EXPECT_TRUE(PlayToEnd(300));
    EXPECT_TRUE(logic.Queue().empty());
    EXPECT_TRUE(logic.Board().Keys().LockBuses().empty());
    EXPECT_EQ(logic.Board().Tunnels().front()->BusesInside(), 0);
    EXPECT_TRUE(logic.Board().Sliders().front()->sliderBusExList.empty());
}

// Another try on the special level puts every piece back: full tunnel, three slider buses,
// cages locked again, no key left flying.
TEST_F(GameLogicTest, ClearMapRebuildsTheSpecialPieces) {
    GameLogic& logic = StartLevel(kSpecial);
    TapBus(0);  // the gold key leaves: its key flies off, the tunnel lets a bus out
    Driver().StepSeconds(0.4);
    ASSERT_EQ(logic.Board().Tunnels().front()->bornCount, 1);
    logic.ClearMap();
    Driver().StepFrames(2);
    EXPECT_EQ(logic.Board().Tunnels().front()->BusesInside(), 3);
    EXPECT_EQ(logic.Board().Sliders().front()->sliderBusExList.size(), 3u);
    EXPECT_EQ(logic.Board().Keys().LockBuses().size(), 3u);
    EXPECT_EQ(logic.Board().Keys().KeyBuses().size(), 3u);
    // Only the rebuilt pieces stand under the board: ten pieces and the three riders.
    EXPECT_EQ(logic.BusParent()->ChildCount(), 10 + 3);
    Driver().StepSeconds(2.0);
    for (const auto& lock : logic.Board().Keys().LockBuses()) EXPECT_TRUE(lock->isCageLock);
}

// Keep-playing opens the locked slots one at a time (lock picture hidden, tap collider kept,
// taps on it then ignored) and re-orders the queue; with no slot left locked it only re-orders.
TEST_F(GameLogicTest, KeepPlayingOpensOneSlotThenOnlyReorders) {
    GameLogic& logic = StartLevel(kForty);
    auto queueColours = [&] {
        std::vector<int> colours;
        for (const auto& p : logic.Queue()) colours.push_back(p->PassengerColor);
        return colours;
    };
    auto reordered = [&] { return !logic.Boosters().passengerColorState; };
    EXPECT_TRUE(logic.HasUnlockWaitPos());
    logic.KeepPlaying();
    EXPECT_TRUE(logic.Boosters().passengerColorState);
    EXPECT_TRUE(Slot(6)->isUnlock);
    EXPECT_FALSE(Slot(6)->gameObject().FindChild("UnlockBg")->ActiveSelf());
    EXPECT_TRUE(Slot(6)->gameObject().GetComponent<BoxCollider>()->Enabled());
    EXPECT_FALSE(Slot(7)->isUnlock);
    EXPECT_TRUE(logic.HasUnlockWaitPos());
    ASSERT_TRUE(StepUntil(reordered, 3));
    // Without coins a tap on the locked slot says so; on the opened one it does nothing.
    PlayerInfoCtrl::SaveCoinCount(0);
    TapObject(Slot(7)->gameObject());
    EXPECT_EQ(screens.Count("unlockWaitPosNotEnoughCoin"), 1);
    TapObject(Slot(6)->gameObject());
    EXPECT_EQ(screens.messages.size(), 1u);

    logic.KeepPlaying();
    EXPECT_TRUE(Slot(7)->isUnlock);
    EXPECT_FALSE(logic.HasUnlockWaitPos());
    ASSERT_TRUE(StepUntil(reordered, 3));

    // Nothing left to open: the slots stay as they are, the queue is re-ordered all the same.
    std::vector<int> shuffled = queueColours();
    std::reverse(shuffled.begin(), shuffled.end());
    for (size_t i = 0; i < shuffled.size(); ++i) logic.Queue()[i]->SetColor(shuffled[i]);
    std::vector<int> expected =
        BoosterRules::GroupByFirstAppearance({shuffled.begin(), shuffled.begin() + 30});
    expected.insert(expected.end(), shuffled.begin() + 30, shuffled.end());
    logic.KeepPlaying();
    EXPECT_FALSE(Slot(0)->isUnlock);
    EXPECT_FALSE(logic.HasUnlockWaitPos());
    ASSERT_TRUE(StepUntil(reordered, 3));
    EXPECT_EQ(queueColours(), expected);
}
}  // namespace
