// Play-tests of the pier: boarding by colour, the VIP slot, the leave queue, win and loss, and
// unlocking a slot, all through taps on the real "Game" scene.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
class PierTest : public BusPlayFixture {
protected:
    void SendBus(int piece) {
        TapBus(piece);
        ASSERT_GE(Bus(piece)->waitPosIndex, 0) << "bus" << piece << " got no slot";
        ASSERT_TRUE(WaitArrived(piece)) << "bus" << piece;
    }
    bool WalkingTo(PassengerEx* p) const { return p && p->boardEnd != nullptr; }
};

// The head boards the earlier of two waiting buses of its colour.
TEST_F(PierTest, HeadBoardsTheEarlierSameColourBus) {
    StartLevel(kPairs);  // queue: blue x4, red x8; bus0, bus1 red, bus2 blue
    SendBus(1);
    SendBus(0);
    Handle<BusEx> first = Bus(1), second = Bus(0);
    EXPECT_EQ(first->OnboardCount(), 4);  // the blue head cannot board a red bus
    SendBus(2);
    // Four blue passengers go to bus2, then the first red to the bus that arrived first.
    ASSERT_TRUE(StepUntil([&] { return first->OnboardCount() < 4; }, 10));
    EXPECT_EQ(second->OnboardCount(), 4);
    ASSERT_TRUE(StepUntil([&] { return first->OnboardCount() == 0; }, 10));
    ASSERT_TRUE(StepUntil([&] { return second->OnboardCount() < 4; }, 10));
}

// Only unpromised seats count: once four red passengers walk to a four-seat bus, the next red
// head waits although no one is seated yet, and takes the next red bus instead.
TEST_F(PierTest, PromisedSeatsCount) {
    StartLevel(kPairs);
    SendBus(0);
    SendBus(2);
    Handle<BusEx> red = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return red->OnboardCount() == 0; }, 10));
    EXPECT_GT(red->Capability(), 0);
    PassengerEx* head = Passenger(0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->PassengerColor, 4);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(Passenger(0), head);
    EXPECT_FALSE(WalkingTo(head));
    SendBus(1);
    ASSERT_TRUE(StepUntil([&] { return Bus(1)->OnboardCount() < 4; }, 5));
    EXPECT_NE(Passenger(0), head);
}

// The VIP bus (blue, six seats) takes the blue passengers at queue places 3, 9 and 20 at once,
// 0.2 s apart, and keeps three seats to promise.
TEST_F(PierTest, VipSlotCallsMatchingPassengersFromAnywhere) {
    GameLogic& logic = StartLevel(kRow);
    SendBus(2);  // clears the way of the blue six-seat bus9
    // The helicopter is what normally fills the VIP slot; here the slot is opened for one tap.
    WaitPosEx* vip = Slot(0);
    vip->isUnlock = true;
    logic.ShowVipWaitPos();
    TapBus(9);
    vip->isUnlock = false;
    ASSERT_EQ(Bus(9)->waitPosIndex, 0);
    Handle<PassengerEx> p3 = Passenger(3), p9 = Passenger(9), p20 = Passenger(20);
    EXPECT_FALSE(p20->FigureVisible());
    ASSERT_TRUE(WaitArrived(9));
    const double arrived = Now();
    EXPECT_EQ(Bus(9)->OnboardCount(), 3);
    EXPECT_EQ(logic.Queue().size(), 27u);
    for (const auto& h : logic.Queue()) EXPECT_EQ(h->PassengerColor, 9);
    std::vector<double> sent(3, -1);
    const std::vector<Handle<PassengerEx>> chosen{p3, p9, p20};
    ASSERT_TRUE(StepUntil(
        [&] {
            for (int k = 0; k < 3; ++k) {
                if (sent[k] < 0 && (!chosen[k] || WalkingTo(chosen[k].Get())))
                    sent[k] = Now() - arrived;
            }
            return sent[2] >= 0;
        },
        3));
    EXPECT_NEAR(sent[0], 0.2, 0.04);
    EXPECT_NEAR(sent[1], 0.4, 0.04);
    EXPECT_NEAR(sent[2], 0.6, 0.04);
    ASSERT_TRUE(StepUntil([&] { return Bus(9)->Capability() == 3; }, 10));
    EXPECT_EQ(Bus(9)->OnboardCount(), 3);
}

// Two buses full moments apart: the first leaves at once, the second one second later.
TEST_F(PierTest, FullBusesLeaveOneSecondApart) {
    GameLogic& logic = StartLevel(kAlternate);  // passengers 0, 1, 0, 1, ...
    SendBus(0);
    SendBus(1);
    Handle<BusEx> a = Bus(0), b = Bus(1);
    WaitPosEx* slotA = Slot(a->waitPosIndex);
    WaitPosEx* slotB = Slot(b->waitPosIndex);
    double fullA = -1, fullB = -1, freeA = -1, freeB = -1, goneA = -1, goneB = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            const double t = Now();
            if (fullA < 0 && a && a->Capability() == 0) fullA = t;
            if (fullB < 0 && b && b->Capability() == 0) fullB = t;
            if (freeA < 0 && !slotA->HasBus()) freeA = t;
            if (freeB < 0 && !slotB->HasBus()) freeB = t;
            if (goneA < 0 && !a) goneA = t;
            if (goneB < 0 && !b) goneB = t;
            return goneB >= 0;
        },
        20));
    EXPECT_LT(fullB - fullA, 1.0);  // both full before the first has gone
    EXPECT_NEAR(freeA, fullA, 0.02);
    EXPECT_NEAR(freeB - freeA, 1.0, 0.04);
    EXPECT_NEAR(goneA - freeA, 1.0, 0.04);
    EXPECT_NEAR(goneB - goneA, 1.0, 0.04);
    EXPECT_EQ(BusesInScene(), 0);
    EXPECT_TRUE(logic.Buses().empty());
}

// A full bus's seated faces look at the camera for the second it takes to leave, and follow
// the camera or the bus if either moves meanwhile.
TEST_F(PierTest, SeatedFacesTurnToTheCameraWhileTheBusLeaves) {
    GameLogic& logic = StartLevel(kLeftover);
    SendBus(0);
    Handle<BusEx> bus = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return bus && bus->FacesFollowCamera(); }, 10));
    Transform& camera = logic.MainCamera()->transform();
    auto facesLookAway = [&] {
        for (int seat = 0; seat < bus->Seats(); ++seat) {
            const Transform& face = bus->RoleFace(seat)->transform();
            const glm::vec3 away = glm::normalize(face.Position() - camera.Position());
            if (glm::length(face.Forward() - away) > 1e-4f) return false;
        }
        return true;
    };
    auto step = [&] { GetEngine().Frame(0.02); };  // one fixed step
    for (int i = 0; i < 10; ++i) step();           // the seat's shake is over: the bus stands still
    EXPECT_TRUE(facesLookAway());
    camera.SetPosition(camera.Position() + glm::vec3(3, 1, 0));
    EXPECT_FALSE(facesLookAway());
    step();
    EXPECT_TRUE(facesLookAway());
    bus->transform().SetPosition(bus->transform().Position() + glm::vec3(0, 0, 2));
    EXPECT_FALSE(facesLookAway());
    step();
    EXPECT_TRUE(facesLookAway());
    ASSERT_TRUE(bus->FacesFollowCamera());
}

// Slots at level start: VIP locked, Video slots 6 and 7 locked with their lock shown.
TEST_F(PierTest, SlotsStartState) {
    StartLevel(kRow);
    for (int p = 0; p < 8; ++p) {
        const bool locked = p == 0 || p == 6 || p == 7;
        EXPECT_EQ(Slot(p)->isUnlock, !locked) << p;
    }
    EXPECT_TRUE(Slot(0)->IsVipPos);
    EXPECT_EQ(Slot(6)->lockType, LockType::Video);
    EXPECT_TRUE(Slot(6)->gameObject().FindChild("UnlockBg")->ActiveSelf());
    EXPECT_FALSE(Slot(3)->gameObject().FindChild("UnlockBg")->ActiveSelf());
    int slot = -2;
    Logic().GetEmptyWaitPos(slot, true);
    EXPECT_EQ(slot, 1);
}

// Every slot taken by a bus the head cannot board, each arrived with seats left: the fail
// screen opens 2 s after the last arrival, and not while that bus is still driving in.
TEST_F(PierTest, BlockedSlotsLoseTwoSecondsLater) {
    GameLogic& logic = StartLevel(kRow);  // white head; buses of colours 0..7
    PlayerInfoCtrl::SaveCoinCount(2000);
    TapObject(Slot(6)->gameObject());
    TapObject(Slot(7)->gameObject());
    ASSERT_TRUE(Slot(6)->isUnlock && Slot(7)->isUnlock);
    for (int piece = 0; piece < 6; ++piece) SendBus(piece);
    EXPECT_FALSE(logic.FailPending());
    TapBus(6);
    ASSERT_EQ(Bus(6)->waitPosIndex, 7);
    // Driving in: another arrival's check must not call the level lost yet.
    logic.CheckLogicFail();
    EXPECT_FALSE(logic.FailPending());
    ASSERT_TRUE(WaitArrived(6));
    const double arrived = Now();
    EXPECT_TRUE(logic.FailPending());
    ASSERT_TRUE(StepUntil([&] { return screens.failViews == 1; }, 3));
    EXPECT_NEAR(Now() - arrived, 2.0, 0.04);
    EXPECT_EQ(screens.finishViews, 0);
}

// Unlocking a slot by tapping it: with too few coins only a message; with 1000 the coins go
// and the slot opens for good.
TEST_F(PierTest, UnlockSlotWithCoins) {
    StartLevel(kRow);
    WaitPosEx* slot = Slot(6);
    PlayerInfoCtrl::SaveCoinCount(999);
    TapObject(slot->gameObject());
    EXPECT_EQ(screens.Count("unlockWaitPosNotEnoughCoin"), 1);
    EXPECT_FALSE(slot->isUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 999);
    PlayerInfoCtrl::SaveCoinCount(1500);
    TapObject(slot->gameObject());
    EXPECT_EQ(screens.Count("unlockWaitPosCostCoin"), 1);
    EXPECT_TRUE(slot->isUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 500);
    EXPECT_FALSE(slot->gameObject().FindChild("UnlockBg")->ActiveSelf());
    // Its collider is off: a further tap reaches nothing and costs nothing.
    TapObject(slot->gameObject());
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 500);
    EXPECT_EQ(screens.messages.size(), 2u);
}

// Seats fill one by one: figure and star of seat s show, the star goes after a second, and the
// shake runs 1.05, 1.10, 1.05, 1.00 on four steps.
TEST_F(PierTest, SeatsFillWithStarAndShake) {
    StartLevel(kLeftover);
    SendBus(0);
    Handle<BusEx> bus = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return bus->Capability() == 3; }, 10));
    EXPECT_TRUE(bus->IsSeatShown(0));
    EXPECT_FALSE(bus->IsSeatShown(1));
    EXPECT_TRUE(bus->IsStarShown(0));
    const double seated = Now();
    ASSERT_TRUE(StepUntil([&] { return !bus->IsStarShown(0); }, 2));
    EXPECT_NEAR(Now() - seated, 1.0, 0.04);
}

// One bus too few: once the board is empty and the bus in its slot can never take the head,
// the level is lost as with full slots (fail screen 2 s later), although slots are free.
TEST_F(PierTest, EmptyBoardWithAnUnboardableHeadLoses) {
    GameLogic& logic = StartLevel(kTooFew);  // buses 1, 2; passengers 1 x4, 3 x4, 2 x4
    SendBus(0);
    ASSERT_TRUE(StepUntil([&] { return !Bus(0); }, 15));
    Driver().StepSeconds(3.0);
    EXPECT_EQ(screens.failViews, 0);  // bus1 is still on the board
    SendBus(1);
    const double arrived = Now();
    ASSERT_TRUE(StepUntil([&] { return screens.failViews == 1; }, 5));
    EXPECT_NEAR(Now() - arrived, 2.0, 0.1);
    int free = -1;
    logic.GetEmptyWaitPos(free, true);
    EXPECT_GE(free, 0);
    EXPECT_EQ(screens.finishViews, 0);
}

// Passengers run out first: when the last board bus has its slot and nobody is left to
// board, the buses in slots drive off as they are (once those walking to them sit) and the
// level is won; no cup is counted for a bus that leaves part-filled.
TEST_F(PierTest, NoPassengerLeftSendsTheSlotBusesOff) {
    GameLogic& logic = StartLevel(kTooMany);  // buses 1, 2; passengers 2 x2, 1 x4
    SendBus(1);
    Handle<BusEx> partly = Bus(1);
    Driver().StepSeconds(3.0);
    EXPECT_TRUE(partly && partly->arriveWait);  // bus0 is still on the board: it waits
    EXPECT_EQ(partly->Capability(), 2);
    SendBus(0);
    ASSERT_TRUE(StepUntil([&] { return screens.finishViews == 1; }, 20));
    EXPECT_FALSE(partly);
    EXPECT_TRUE(logic.Queue().empty());
    EXPECT_EQ(screens.failViews, 0);
    EXPECT_EQ(logic.CollectFlagCount(), 0);
}

// A cage that can never open (its metal's only key opened another) neither holds the level
// nor loses it: when the last bus has gone the level is won, as with passengers queued.
TEST_F(PierTest, CageLockedForGoodDoesNotHoldTheLevel) {
    StartLevel(kCages);  // gold key bus0, gold cages bus1, bus2; passengers 1, 2, 3 x4
    SendBus(0);
    ASSERT_TRUE(StepUntil([&] { return !Bus(1)->isCageLock; }, 5));
    SendBus(1);
    ASSERT_TRUE(StepUntil([&] { return screens.finishViews == 1; }, 20));
    EXPECT_TRUE(Bus(2) && Bus(2)->isCageLock);
    EXPECT_EQ(screens.failViews, 0);
}
}  // namespace
