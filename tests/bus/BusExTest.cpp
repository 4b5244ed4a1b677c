// Play-tests of a bus's way from the tap to its slot, through the real "Game" scene: taps are
// projected through the main camera, time is stepped until the bus gets there.
#include "BusPlayFixture.h"

#include "bus/BoardBuilder.h"
#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/resources/Resources.h"
#include "shell/ColourAssist.h"
#include "support/BusBot.h"
#include "support/RecordingJournal.h"

namespace {
class BusExTest : public BusPlayFixture {};

// On the first level each bus sent to a slot reports its first slot assignment (ClickCar1, the
// counter is the bus's own), with the id as the description; a later level reports nothing.
TEST_F(BusExTest, FirstLevelBusesSentReachTheAnalytics) {
    RecordingJournal journal;
    Zintra::EventJournal::Installation recording(&journal);
    StartLevel(kTutorial);
    for (int piece = 0; piece < 2; ++piece) {
        BusEx* bus = BusBot(Driver(), Logic()).Choose();
        ASSERT_NE(bus, nullptr);
        TapObject(bus->gameObject());
        Driver().StepSeconds(0.5);
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1000001 1000001", "1000001 1000001"}));

    journal.lines.clear();
    StartLevel(kRow);
    TapBus(1);
    ASSERT_EQ(Bus(1)->waitPosIndex, 1);
    EXPECT_TRUE(journal.lines.empty());
}

// A free bus takes the first free slot, drives to the left wall, then round by the left side
// point and the slot's corner into the slot, grown to 1.2.
TEST_F(BusExTest, FreeBusTakesFirstFreeSlotByWallPath) {
    GameLogic& logic = StartLevel(kRow);
    Handle<BusEx> bus = Bus(1);
    TapBus(1);
    ASSERT_EQ(bus->waitPosIndex, 1);
    EXPECT_EQ(Slot(1)->busEx.Get(), bus.Get());
    EXPECT_TRUE(bus->move);
    ASSERT_TRUE(StepUntil([&] { return !bus->pathPoint.empty(); }, 3));
    glm::vec3 slotPos, corner;
    logic.GetWaitPosAndCorner(1, slotPos, corner);
    const std::vector<glm::vec3> expected{logic.LeftPathTargetPoint(), corner, slotPos};
    EXPECT_EQ(bus->pathPoint, expected);
    float nearestSide = 1e9f;
    ASSERT_TRUE(StepUntil(
        [&] {
            nearestSide = std::min(nearestSide, glm::distance(bus->transform().Position(),
                                                              logic.LeftPathTargetPoint()));
            return bus->arriveWait;
        },
        5));
    EXPECT_LT(nearestSide, 0.6f);
    EXPECT_EQ(bus->transform().Position(), slotPos);
    EXPECT_FLOAT_EQ(bus->transform().LocalScale().x, 1.2f);
    EXPECT_NEAR(MathUtil::ToEuler(bus->transform().LocalRotation()).y, 0, 1e-3);
    EXPECT_FALSE(bus->gameObject().FindChild("LeaveOffset/offset/che_ding")->ActiveSelf());
    EXPECT_TRUE(bus->gameObject().FindChild("LeaveOffset/offset/zuo_yi")->ActiveSelf());
    EXPECT_EQ(logic.GetWaitPos(1)->busEx.Get(), bus.Get());
}

// A bus that hits the bottom wall on the right half goes round by (right x, 0, -9).
TEST_F(BusExTest, BottomWallGoesRoundTheRightSide) {
    GameLogic& logic = StartLevel(kDown);
    Handle<BusEx> bus = Bus(0);
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return !bus->pathPoint.empty(); }, 3));
    glm::vec3 slotPos, corner;
    logic.GetWaitPosAndCorner(1, slotPos, corner);
    const glm::vec3 right = logic.RightPathTargetPoint();
    const std::vector<glm::vec3> expected{{right.x, 0, -9}, right, corner, slotPos};
    EXPECT_EQ(bus->pathPoint, expected);
    EXPECT_TRUE(WaitArrived(0));
}

// Growing to slot size takes 0.4 s of fixed steps.
TEST_F(BusExTest, GrowsToSlotSizeInFourTenths) {
    StartLevel(kRow);
    Handle<BusEx> bus = Bus(1);
    TapBus(1);
    const double start = Now();
    ASSERT_TRUE(StepUntil([&] { return !bus->moveToWaitScaleChange; }, 2));
    EXPECT_NEAR(Now() - start, 0.4, 0.04);
    EXPECT_FLOAT_EQ(bus->transform().LocalScale().x, 1.2f);
}

// A blocked bus takes no slot, drives forward, crashes into the bus ahead and comes back to
// exactly where it stood.
TEST_F(BusExTest, BlockedBusCrashesAndReturns) {
    StartLevel(kRow);
    Handle<BusEx> bus = Bus(8);  // right behind bus0
    const glm::vec3 start = bus->transform().Position();
    TapBus(8);
    EXPECT_EQ(bus->waitPosIndex, -1);
    EXPECT_FALSE(bus->rayCheckWallResult);
    EXPECT_TRUE(bus->move);
    EXPECT_FALSE(Slot(1)->HasBus());
    ASSERT_TRUE(StepUntil([&] { return bus->retreat; }, 2));
    EXPECT_TRUE(GameObject::Find("BusParent/bump_eff"));
    ASSERT_TRUE(StepUntil([&] { return !bus->retreat; }, 3));
    EXPECT_EQ(bus->transform().Position(), start);
    EXPECT_EQ(bus->OriginalPos, start);
    EXPECT_FALSE(bus->move);
    // The crash effect goes after a second.
    Driver().StepSeconds(1.1);
    EXPECT_FALSE(GameObject::Find("BusParent/bump_eff"));
}

// A bus whose rays see only buses that already own a slot drives off.
TEST_F(BusExTest, BusesWithSlotsNeverBlock) {
    StartLevel(kRow);
    TapBus(0);
    Handle<BusEx> behind = Bus(8);
    TapBus(8);
    EXPECT_TRUE(behind->rayCheckWallResult);
    EXPECT_EQ(behind->waitPosIndex, 2);
    EXPECT_TRUE(WaitArrived(8));
}

// Slot messages: "onlyOneWaitLeft" when two are free, "noMoreWaitPos" when none is; a bus
// refused a slot does not move, free or blocked.
TEST_F(BusExTest, SlotMessages) {
    StartLevel(kRow);
    for (int piece = 1; piece <= 3; ++piece) TapBus(piece);
    EXPECT_EQ(screens.Count("onlyOneWaitLeft"), 0);
    TapBus(4);
    EXPECT_EQ(screens.Count("onlyOneWaitLeft"), 1);
    TapBus(5);
    EXPECT_EQ(screens.Count("onlyOneWaitLeft"), 1);
    EXPECT_EQ(Bus(5)->waitPosIndex, 5);
    TapBus(6);
    EXPECT_EQ(screens.Count("noMoreWaitPos"), 1);
    EXPECT_EQ(Bus(6)->waitPosIndex, -1);
    EXPECT_FALSE(Bus(6)->move);
    TapBus(8);  // blocked behind bus0, and no slot is free
    EXPECT_EQ(screens.Count("noMoreWaitPos"), 2);
    EXPECT_FALSE(Bus(8)->move);
}

// Seats are promised one at a time and never past the bus's seats.
TEST_F(BusExTest, PromisesNoMoreSeatsThanItHas) {
    StartLevel(kRow);
    BusEx* bus = Bus(1);
    for (int k = 0; k < bus->Seats(); ++k) EXPECT_TRUE(bus->PromiseSeat()) << k;
    EXPECT_FALSE(bus->PromiseSeat());
    EXPECT_EQ(bus->OnboardCount(), 0);
    EXPECT_EQ(bus->Capability(), bus->Seats());
}

// A bus made outside a board has no pier to drive to: a tap only vibrates.
TEST_F(BusExTest, BusWithoutPierIgnoresTaps) {
    StartLevel(kRow);
    GameObject* obj = Resources::Instantiate("Prefab/Skin/0/0", GameObject::Find("BusParent"));
    ASSERT_NE(obj, nullptr);
    BusEx* bus = obj->GetComponent<BusEx>();
    ASSERT_NE(bus, nullptr);
    bus->ClickBus();
    EXPECT_FALSE(bus->move);
    EXPECT_EQ(bus->waitPosIndex, -1);
    bus->BusHasArriveWaitPos();
    bus->BusLeave();
    Driver().StepSeconds(1.0);
    EXPECT_TRUE(screens.messages.empty());
}

// A second tap while the bus drives is ignored.
TEST_F(BusExTest, BusyBusIgnoresTaps) {
    StartLevel(kRow);
    TapBus(1);
    TapBus(1);
    EXPECT_EQ(Bus(1)->waitPosIndex, 1);
    EXPECT_FALSE(Slot(2)->HasBus());
}
}  // namespace

namespace {
// How many of the board's buses and visible queued passengers show colour `c`, after checking
// that each of them wears the symbol of the colour it shows (the shuffle's real colour).
struct Worn {
    int buses = 0, passengers = 0;
};
Worn CheckWorn(const std::vector<BusEx*>& buses, const std::vector<PassengerEx*>& riders, int c,
               bool on) {
    const int real = BoardBuilder::Mapping().realColor[c];
    const std::string want = on ? ColourAssist::SymbolPath(real) : "";
    Worn w;
    for (BusEx* b : buses) {
        if (b->myColor != c) continue;
        ++w.buses;
        EXPECT_EQ(ColourAssist::ShownSymbol(b->gameObject()), want) << b->gameObject().Path();
    }
    for (PassengerEx* p : riders) {
        // Far back in the queue a passenger's figure is hidden, and its symbol with it.
        if (p->PassengerColor != c || !p->FigureVisible()) continue;
        ++w.passengers;
        EXPECT_EQ(ColourAssist::ShownSymbol(p->gameObject()), want) << p->gameObject().Path();
    }
    return w;
}
}  // namespace

TEST_F(BusExTest, ColourAssistMarksEveryColourAndFollowsTheSwitchAtOnce) {
    // A board of all ten colours, shuffled or not: with assist on each bus and passenger wears
    // its shown colour's symbol; switched off mid-level none does by the next frame, and back on
    // they return.
    for (bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled ? "shuffled colours" : "colours as in the file");
        ColourAssist::SetOn(true);
        StartLevel(kBench, shuffled);
        std::vector<BusEx*> buses = GameObject::Find("BusParent")->GetComponentsInChildren<BusEx>();
        std::vector<PassengerEx*> riders;
        for (const auto& h : Logic().Queue())
            if (h) riders.push_back(h.Get());
        for (bool on : {true, false, true}) {
            SCOPED_TRACE(on ? "on" : "off");
            ColourAssist::SetOn(on);
            Driver().StepFrame();
            for (int c = 0; c < 10; ++c) {
                SCOPED_TRACE("colour " + std::to_string(c));
                EXPECT_GT(CheckWorn(buses, riders, c, on).buses, 0);
            }
            // The queue in view never holds every colour: the front passenger takes each in
            // turn, the way the sorting booster recolours it.
            PassengerEx* front = Passenger(0);
            ASSERT_NE(front, nullptr);
            const int own = front->PassengerColor;
            for (int c = 0; c < 10; ++c) {
                SCOPED_TRACE("front passenger colour " + std::to_string(c));
                front->SetColor(c);
                EXPECT_EQ(CheckWorn({}, {front}, c, on).passengers, 1);
            }
            front->SetColor(own);
        }
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
