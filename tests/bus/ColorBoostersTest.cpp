// Play-tests of the colour boosters through the real "Game" scene: the bus shuffle within each
// seat type, the passenger re-order, and what flashing does to pieces that leave meanwhile.
#include "BusPlayFixture.h"

#include "bus/BoosterRules.h"
#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"

#include <algorithm>
#include <map>

namespace {
class ColorBoostersTest : public BusPlayFixture {
protected:
    // Colours of the buses still on the board, per seat type, sorted.
    std::map<int, std::vector<int>> BoardColours() {
        std::map<int, std::vector<int>> byType;
        for (const Handle<BusEx>& h : Logic().Buses()) {
            if (h && h->waitPosIndex < 0)
                byType[static_cast<int>(h->seatType)].push_back(h->myColor);
        }
        for (auto& [type, list] : byType) std::sort(list.begin(), list.end());
        return byType;
    }
    std::vector<int> QueueColours() {
        std::vector<int> colours;
        for (const Handle<PassengerEx>& p : Logic().Queue()) colours.push_back(p->PassengerColor);
        return colours;
    }
    bool ShowsOwnColour(BusEx& bus) {
        return BodyColor(bus) == GameLogic::Mapping().Colors[bus.myColor];
    }
};

// The shuffle: every board bus flashes (its colour unchanged meanwhile), then each seat type
// keeps its multiset of colours: the one six-seat bus keeps its own, the four-seat buses share
// theirs out again, and every bus shows the colour it now has.
TEST_F(ColorBoostersTest, ShuffleKeepsEachSeatTypesColours) {
    GameLogic& logic = StartLevel(kRow);
    const auto before = BoardColours();
    ASSERT_EQ(before.at(1), std::vector<int>{5});
    ASSERT_TRUE(logic.UseBusColorItem());
    EXPECT_TRUE(logic.Boosters().busColorState);
    EXPECT_FALSE(logic.UseBusColorItem());
    EXPECT_FALSE(logic.UsePassengerColorItem());
    Driver().StepSeconds(1.0);
    int flashingShown = 0;
    for (const Handle<BusEx>& h : logic.Buses()) {
        EXPECT_TRUE(h->randomColor);
        if (!ShowsOwnColour(*h)) ++flashingShown;
    }
    EXPECT_GT(flashingShown, 0);
    EXPECT_EQ(BoardColours(), before);
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().busColorState; }, 3));
    EXPECT_EQ(BoardColours(), before);
    std::vector<int> order;
    for (const Handle<BusEx>& h : logic.Buses()) {
        EXPECT_FALSE(h->randomColor);
        EXPECT_TRUE(ShowsOwnColour(*h)) << h->gameObject().Name();
        order.push_back(h->myColor);
    }
    EXPECT_NE(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 5})) << "nothing was shuffled";
}

// A bus sent off during the flashing stops flashing at once, shows its real colour and keeps
// it; the buses still standing share exactly the colours they had among them.
TEST_F(ColorBoostersTest, BusLeavingDuringShuffleShowsItsRealColour) {
    GameLogic& logic = StartLevel(kRow);
    ASSERT_TRUE(logic.UseBusColorItem());
    Driver().StepSeconds(0.7);
    Handle<BusEx> sent = Bus(3);
    TapBus(3);
    ASSERT_GE(sent->waitPosIndex, 0);
    EXPECT_FALSE(sent->randomColor);
    EXPECT_EQ(sent->myColor, 3);
    EXPECT_TRUE(ShowsOwnColour(*sent));
    const auto standing = BoardColours();
    Driver().StepSeconds(0.3);
    EXPECT_TRUE(ShowsOwnColour(*sent));
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().busColorState; }, 3));
    EXPECT_EQ(sent->myColor, 3);
    EXPECT_EQ(BoardColours(), standing);
    EXPECT_EQ(standing.at(0), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
}

// The re-order example: a yellow six-seat bus with four seats to promise and the queue red,
// yellow, blue, yellow, red become yellow x4, red; the queue keeps its length and the yellows
// then board.
TEST_F(ColorBoostersTest, ReorderBringsWaitingColoursForward) {
    const int R = 0, B = 1, Y = 3;
    GameLogic& logic = StartLevel(kReorder);
    TapBus(0);
    ASSERT_TRUE(WaitArrived(0));
    Handle<BusEx> yellow = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return yellow->OnboardCount() == 4; }, 5));
    Driver().StepSeconds(0.5);
    ASSERT_EQ(QueueColours(), (std::vector<int>{R, Y, B, Y, R}));
    const std::vector<Handle<PassengerEx>> queue = logic.Queue();
    ASSERT_TRUE(logic.UsePassengerColorItem());
    EXPECT_TRUE(logic.Boosters().passengerColorState);
    // Yellow is the only bus colour in play: yellow passengers find no other and keep theirs,
    // the others really turn yellow.
    Driver().StepSeconds(0.35);
    EXPECT_EQ(queue[1]->PassengerColor, Y);
    EXPECT_EQ(queue[3]->PassengerColor, Y);
    EXPECT_EQ(queue[0]->PassengerColor, Y);
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().passengerColorState; }, 3));
    std::vector<int> after;
    for (const Handle<PassengerEx>& p : queue) {
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->randomColor);
        after.push_back(p->PassengerColor);
    }
    EXPECT_EQ(after, (std::vector<int>{Y, Y, Y, Y, R}));
    ASSERT_TRUE(StepUntil([&] { return yellow->OnboardCount() == 0; }, 10));
    ASSERT_EQ(logic.Queue().size(), 1u);
    EXPECT_EQ(logic.Queue().front().Get(), queue[4].Get());
}

// Forty passengers and no bus in a slot: the first 30 are grouped by colour in order of first
// appearance, the last 10 keep their order; only the first 18 are shown.
TEST_F(ColorBoostersTest, FortyPassengersGroupTheFirstThirty) {
    GameLogic& logic = StartLevel(kForty);
    const std::vector<int> old = QueueColours();
    ASSERT_EQ(old.size(), 40u);
    std::vector<int> expected =
        BoosterRules::GroupByFirstAppearance({old.begin(), old.begin() + 30});
    expected.insert(expected.end(), old.begin() + 30, old.end());
    ASSERT_NE(expected, old);
    ASSERT_TRUE(logic.UsePassengerColorItem());
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().passengerColorState; }, 3));
    EXPECT_EQ(QueueColours(), expected);
    for (size_t i = 0; i < logic.Queue().size(); ++i) {
        EXPECT_EQ(logic.Queue()[i]->FigureVisible(), i < 18) << i;
    }
}

// A passenger that boards during the flashing boards with the colour it has at that moment and
// keeps it on its way; that colour leaves the colours dealt afterwards, so the queue and the
// seats taken still hold the level's passengers one for one.
TEST_F(ColorBoostersTest, PassengerBoardingDuringFlashKeepsItsColour) {
    const int R = 0;
    GameLogic& logic = StartLevel(kLift);  // queue: blue x4, yellow x4, red x4, green x4
    std::vector<int> original = QueueColours();
    // Red is the only bus colour the flashing may draw: every passenger turns red and stays so.
    GameLogic::LevelHasBusColorList() = {R};
    TapBus(0);  // the red bus
    Handle<BusEx> red = Bus(0);
    ASSERT_TRUE(logic.UsePassengerColorItem());
    Driver().StepSeconds(0.35);
    for (int c : QueueColours()) EXPECT_EQ(c, R);
    ASSERT_TRUE(StepUntil([&] { return red->OnboardCount() < 4; }, 5));
    ASSERT_TRUE(logic.Boosters().passengerColorState) << "the bus came too late for the test";
    int walking = 0;
    for (PassengerEx* p : GameObject::Find("RoleParent")->GetComponentsInChildren<PassengerEx>()) {
        if (!p->boardEnd) continue;
        ++walking;
        EXPECT_EQ(p->PassengerColor, R);
        EXPECT_FALSE(p->randomColor);
    }
    EXPECT_EQ(walking, 1);
    ASSERT_TRUE(StepUntil([&] { return !logic.Boosters().passengerColorState; }, 3));
    std::vector<int> accounted = QueueColours();
    accounted.insert(accounted.end(), 4 - red->OnboardCount(), R);
    std::sort(accounted.begin(), accounted.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(accounted, original);
}
}  // namespace
