#include "bus/BoosterRules.h"

#include "DrawSequence.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BoosterRules;

namespace {
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

// Grouping keeps each colour's count and orders the groups by first appearance.
TEST(BoosterRulesTest, GroupByFirstAppearance) {
    struct Case {
        std::vector<int> in, out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{7}, {7}},
        {{0, 2, 0}, {0, 0, 2}},
        {{3, 1, 2, 1, 3, 3}, {3, 3, 3, 1, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupByFirstAppearance(c.in), c.out);
}

// The re-order: slot buses' free seats first (each taking one passenger of its colour out of
// the old queue), the front of what is left grouped, the rest in order; capped at 30 up front.
TEST(BoosterRulesTest, ReorderPassengerColors) {
    const int R = 0, Y = 3, B = 1, G = 2;
    struct Case {
        const char* name;
        std::vector<SlotBus> slots;
        std::vector<int> old, expected;
    };
    std::vector<int> forty, fortyExpected;
    for (int i = 0; i < 40; ++i) forty.push_back((i * 7) % 4);
    {
        std::vector<int> front(forty.begin(), forty.begin() + 30);
        fortyExpected = GroupByFirstAppearance(front);
        fortyExpected.insert(fortyExpected.end(), forty.begin() + 30, forty.end());
    }
    // 32 seats in slots fill the front on their own; the cut falls inside the second bus.
    std::vector<int> capped(30, G);
    std::fill(capped.begin(), capped.begin() + 10, Y);
    capped.insert(capped.end(), {R, B, R});
    const std::vector<Case> cases = {
        {"yellow bus with four seats to promise", {{Y, 4}}, {R, Y, B, Y, R}, {Y, Y, Y, Y, R, R, B}},
        {"no bus waits: the first 30 grouped, the last 10 as they stood", {}, forty, fortyExpected},
        {"a full bus adds nothing", {{Y, 0}, {B, 1}}, {R, B, R}, {B, R, R}},
        {"a colour no longer queued still goes first", {{G, 2}}, {R, B}, {G, G, R, B}},
        {"seats beyond 30 are not brought forward", {{Y, 10}, {G, 22}}, {R, B, R}, capped},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReorderPassengerColors(c.slots, c.old), c.expected) << c.name;
    }
}

// The shuffle deals each seat type's own colours back to its buses; an empty pool keeps the
// bus's colour.
TEST(BoosterRulesTest, DrawShuffledColorsKeepsEachSeatTypesColours) {
    const std::map<int, std::vector<int>> pools{{0, {4, 1, 7}}, {1, {2}}};
    const std::vector<int> seats{0, 1, 0, 0}, own{4, 2, 1, 7};
    for (int first = 0; first < 3; ++first) {
        DrawSequence draws{{first, 1, 0}};
        const std::vector<int> dealt = DrawShuffledColors(pools, seats, own, std::ref(draws));
        ASSERT_EQ(dealt.size(), 4u);
        EXPECT_EQ(dealt[1], 2);
        EXPECT_EQ(Sorted({dealt[0], dealt[2], dealt[3]}), (std::vector<int>{1, 4, 7}));
        EXPECT_EQ(dealt[0], pools.at(0)[first]);
    }
    DrawSequence draws{{0}};
    EXPECT_EQ(DrawShuffledColors({{0, {5}}}, {0, 2, 0}, {5, 8, 3}, std::ref(draws)),
              (std::vector<int>{5, 8, 3}));
}

// A flashing colour is another candidate; with none other the colour stays, and a source that
// keeps naming the current colour still ends.
TEST(BoosterRulesTest, DrawOtherColor) {
    struct Case {
        const char* name;
        std::vector<int> candidates;
        int current;
        std::vector<int> draws;
        int expected;
    };
    const std::vector<Case> cases = {
        {"first other draw", {2, 5, 9}, 5, {1, 2}, 9},
        {"skips draws of the current colour", {2, 5, 9}, 2, {0, 0, 1}, 5},
        {"only the passenger's own colour", {4}, 4, {0}, 4},
        {"empty list", {}, 3, {0}, 3},
        {"stuck source", {6, 6, 1}, 6, {0}, 1},
    };
    for (const Case& c : cases) {
        DrawSequence draws{c.draws};
        EXPECT_EQ(DrawOtherColor(c.candidates, c.current, std::ref(draws)), c.expected) << c.name;
    }
}

// The helicopter's yaw follows the flight segment, straight along z counting as 180.
TEST(BoosterRulesTest, HelicopterYaw) {
    EXPECT_FLOAT_EQ(HelicopterYaw(0, 0), 0);
    EXPECT_FLOAT_EQ(HelicopterYaw(0, 5), 180);
    EXPECT_FLOAT_EQ(HelicopterYaw(0, -5), 180);
    EXPECT_NEAR(HelicopterYaw(4, 0), -90, 1e-4);
    EXPECT_NEAR(HelicopterYaw(-4, 0), -90, 1e-4);
    EXPECT_NEAR(HelicopterYaw(1, 1), -45, 1e-4);
}
