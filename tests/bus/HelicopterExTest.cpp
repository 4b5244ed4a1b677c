// Play-tests of the helicopter booster through the real "Game" scene: arming, the lift of a
// blocked bus into the VIP slot, disarming by an arrival, a second job after the first, and the
// buses it must leave alone.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/HelicopterEx.h"
#include "bus/PassengerEx.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/loop/Engine.h"

#include <algorithm>

namespace {
using State = HelicopterEx::MoveBusState;

class HelicopterExTest : public BusPlayFixture {
protected:
    HelicopterEx& StartParked(int level) {
        GameLogic& logic = StartLevel(level);
        HelicopterEx* heli = logic.Helicopter();
        EXPECT_NE(heli, nullptr);
        EXPECT_TRUE(StepUntil([&] { return heli->FlyInDone(); }, 10));
        return *heli;
    }
    // Steps until the helicopter is free again, noting each phase it passes through.
    std::vector<State> RunJob(HelicopterEx& heli, double maxSeconds = 30) {
        std::vector<State> seen{heli.moveBusState};
        StepUntil(
            [&] {
                if (heli.moveBusState != seen.back()) seen.push_back(heli.moveBusState);
                return heli.IsFree() && heli.FlyInDone();
            },
            maxSeconds);
        return seen;
    }
    static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
};

// Level index 0 has no helicopter, and the booster cannot be armed there.
TEST_F(HelicopterExTest, FirstLevelHasNone) {
    GameLogic& logic = StartLevel(kTutorial);
    EXPECT_EQ(logic.Helicopter(), nullptr);
    EXPECT_EQ(GameObject::Find("Helicopter"), nullptr);
    EXPECT_FALSE(logic.UseDirBoardItem());
    EXPECT_FALSE(logic.Boosters().dirBoardItemState);
}

// A blocked bus tapped while the booster is armed is lifted over the bus in its way and set
// down in the VIP slot; the helicopter flies off, comes back in and opens its button again.
TEST_F(HelicopterExTest, BlockedBusIsLiftedToTheVipSlot) {
    HelicopterEx& heli = StartParked(kLift);
    GameLogic& logic = Logic();
    EXPECT_EQ(screens.vipTriggers, std::vector<std::string>{"Open"});
    EXPECT_NEAR(glm::distance(heli.transform().Position(), GameLogic::HelicopterFlyInPos), 0, 1e-4);
    Handle<BusEx> blocked = Bus(1), front = Bus(0);
    const glm::vec3 frontAt = front->transform().Position();
    ASSERT_FALSE(blocked->RayCheckWall());
    EXPECT_FALSE(Slot(0)->gameObject().ActiveSelf());

    ASSERT_TRUE(logic.UseDirBoardItem());
    EXPECT_FALSE(logic.UseBusColorItem());  // one booster at a time
    TapBus(1);
    EXPECT_EQ(heli.TargetBus(), blocked.Get());
    EXPECT_EQ(heli.moveBusState, State::FlyToBus);
    EXPECT_TRUE(Slot(0)->gameObject().ActiveSelf());
    EXPECT_EQ(screens.dirBoardTipsHidden, 1);
    EXPECT_FALSE(blocked->move);
    // Tapped again while the helicopter comes for it: nothing.
    TapBus(1);
    EXPECT_FALSE(blocked->move);
    EXPECT_EQ(blocked->waitPosIndex, -1);

    ASSERT_TRUE(StepUntil([&] { return blocked->arriveWait; }, 15));
    EXPECT_EQ(blocked->waitPosIndex, 0);
    EXPECT_EQ(Slot(0)->busEx.Get(), blocked.Get());
    EXPECT_NEAR(glm::distance(Flat(blocked->transform().Position()), Flat(logic.GetVipWaitPos())),
                0, 1e-3);
    EXPECT_NEAR(blocked->transform().Position().y, 0, 1e-4);
    EXPECT_EQ(blocked->gameObject().Parent(), logic.BusParent());
    EXPECT_EQ(front->transform().Position(), frontAt);
    EXPECT_FALSE(logic.Boosters().dirBoardItemState);
    // Its blue passengers come to it from the head of the queue.
    EXPECT_EQ(blocked->OnboardCount(), 0);

    const std::vector<State> phases = RunJob(heli);
    EXPECT_EQ(phases, (std::vector<State>{State::DropBus, State::None}));
    EXPECT_TRUE(heli.IsFree());
    EXPECT_EQ(screens.vipTriggers, (std::vector<std::string>{"Open", "Open"}));
}

// Arming while another bus still drives to its slot: that bus's arrival disarms the booster,
// so the next tap is an ordinary one. A bus that owns a slot is never lifted.
TEST_F(HelicopterExTest, ArrivalDisarms) {
    HelicopterEx& heli = StartParked(kLift);
    GameLogic& logic = Logic();
    TapBus(0);
    ASSERT_EQ(Bus(0)->waitPosIndex, 1);
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(0);  // driving to its slot: not the helicopter's
    EXPECT_TRUE(heli.IsFree());
    ASSERT_TRUE(WaitArrived(0));
    EXPECT_FALSE(logic.Boosters().dirBoardItemState);
    TapBus(1);
    EXPECT_TRUE(heli.IsFree());
    EXPECT_EQ(Bus(1)->waitPosIndex, 2);
    EXPECT_TRUE(Bus(1)->move);
    ASSERT_TRUE(WaitArrived(1));
}

// The helicopter can be used again once it has delivered its bus and flown off; with both
// lifts and two ordinary taps the level is won.
TEST_F(HelicopterExTest, SecondJobAfterTheFirstAndTheWin) {
    HelicopterEx& heli = StartParked(kLift);
    GameLogic& logic = Logic();
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(1);
    Handle<BusEx> first = Bus(1);
    ASSERT_TRUE(StepUntil([&] { return first->arriveWait; }, 15));
    // The VIP bus ignores taps while it waits.
    TapBus(1);
    EXPECT_FALSE(first->move);
    EXPECT_FALSE(first->moveToWait);
    // Still flying off: free only once it is back, and not to be armed before.
    EXPECT_FALSE(heli.IsFree());
    EXPECT_FALSE(logic.UseDirBoardItem());
    RunJob(heli);
    ASSERT_TRUE(heli.IsFree());
    // The first VIP bus has filled and gone, and its slot object with it.
    ASSERT_TRUE(StepUntil([&] { return !first; }, 10));
    EXPECT_FALSE(Slot(0)->gameObject().ActiveSelf());

    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(3);
    ASSERT_TRUE(StepUntil([&] { return Bus(3) && Bus(3)->arriveWait; }, 15));
    EXPECT_EQ(Bus(3)->waitPosIndex, 0);
    TapBus(0);
    ASSERT_TRUE(WaitArrived(0));
    TapBus(2);
    ASSERT_TRUE(StepUntil([&] { return screens.finishViews == 1; }, 30));
    EXPECT_TRUE(logic.Queue().empty());
    EXPECT_EQ(screens.failViews, 0);
}

// Another try keeps the helicopter object, drops its job and flies it in again.
TEST_F(HelicopterExTest, TryAgainKeepsTheHelicopter) {
    HelicopterEx& heli = StartParked(kLift);
    GameLogic& logic = Logic();
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(1);
    ASSERT_TRUE(StepUntil([&] { return heli.moveBusState == State::DropBus; }, 15));
    logic.ClearMap();
    EXPECT_EQ(logic.Helicopter(), &heli);
    EXPECT_TRUE(heli.IsFree());
    EXPECT_FALSE(logic.Boosters().dirBoardItemState);
    ASSERT_TRUE(StepUntil([&] { return heli.FlyInDone(); }, 10));
    EXPECT_EQ(heli.moveBusState, State::None);
    EXPECT_NE(Bus(1), nullptr);
    EXPECT_EQ(Bus(1)->waitPosIndex, -1);
    Driver().StepFrame();
    int helicopters = 0;
    for (GameObject* root : GetEngine().ActiveScene().RootObjects()) {
        if (root->Name() == "Helicopter" && !root->IsDestroying()) ++helicopters;
    }
    EXPECT_EQ(helicopters, 1);
}

// A lifted bus departs like a driven one: a lifted key bus opens its cage, a lifted bus that
// came out of a tunnel lets the tunnel release the next, a lifted slider bus leaves its slider.
TEST_F(HelicopterExTest, LiftedSpecialBusesDepartLikeDrivenOnes) {
    HelicopterEx& heli = StartParked(kSpecial);
    GameLogic& logic = Logic();
    Handle<BusEx> key = Bus(0), cage = Bus(3);  // gold key in front of the gold cage
    ASSERT_TRUE(cage->isCageLock);
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapBus(0);
    RunJob(heli);
    // Set down in the VIP slot, it may have filled and gone by the time the helicopter is back.
    EXPECT_TRUE(!key || key->waitPosIndex == 0);
    EXPECT_FALSE(cage->isCageLock);
    // Its lift was a departure: the tunnel, whose exit was clear, let its first bus out.
    auto& tunnel = *logic.Board().Tunnels().front();
    ASSERT_EQ(tunnel.bornCount, 1);
    Handle<BusEx> out = BusNamed("tunnel6_bus0");
    ASSERT_TRUE(out);
    ASSERT_TRUE(StepUntil([&] { return !out->bornMove; }, 1));
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapObject(out->gameObject());
    RunJob(heli);
    EXPECT_TRUE(!out || out->waitPosIndex == 0);
    EXPECT_EQ(tunnel.bornCount, 2);
    // A slider bus lifted off the slider no longer counts on it.
    auto& slider = *logic.Board().Sliders().front();
    Handle<BusEx> rider = BusNamed("slider7_bus0");
    ASSERT_TRUE(rider);
    ASSERT_TRUE(logic.UseDirBoardItem());
    TapObject(rider->gameObject());
    RunJob(heli);
    EXPECT_TRUE(!rider || (rider->waitPosIndex == 0 && !rider->sliderEx));
    EXPECT_EQ(slider.sliderBusExList.size(), 2u);
}
}  // namespace
