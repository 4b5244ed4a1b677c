#include "bus/BusRules.h"

#include "DrawSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace BusRules;

namespace {
const glm::vec3 kBoard{-7, 0, 27};
const glm::vec3 kCorner{5, 0, 28};

}  // namespace

// Queue places: the row runs along +x from the head, the column along +z from the corner, and
// only the first walk goes round the corner.
TEST(BusRulesTest, QueuePlacesFollowRowThenColumn) {
    struct Case {
        int index;
        bool initMove;
        std::vector<glm::vec3> path;
    };
    const std::vector<Case> cases = {
        {0, true, {{5, 0, 28}, {-7, 0, 27}}},
        {0, false, {{-7, 0, 27}}},
        {11, true, {{5, 0, 28}, {4, 0, 27}}},
        {12, true, {{5, 0, 28}}},
        {17, false, {{5, 0, 33}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QueuePlacePath(c.index, c.initMove, kBoard, kCorner), c.path) << c.index;
    }
}

// Spawn: the first 18 stand one unit apart, the rest stack hidden on the spawn point.
TEST(BusRulesTest, SpawnPositionsStackPastTheVisibleQueue) {
    const glm::vec3 born{5, 3, 30};
    EXPECT_EQ(SpawnPosition(0, born), glm::vec3(5, 0, 30));
    EXPECT_EQ(SpawnPosition(17, born), glm::vec3(5, 0, 47));
    EXPECT_EQ(SpawnPosition(18, born), glm::vec3(5, 0, 30));
    EXPECT_EQ(SpawnPosition(24, born), glm::vec3(5, 0, 30));
}

// Facing: buses measure yaw from +z, signed by the x direction; passengers by their own rule.
TEST(BusRulesTest, YawRules) {
    EXPECT_FLOAT_EQ(BusYaw({0, 0, 5}), 0);
    EXPECT_FLOAT_EQ(BusYaw({0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(BusYaw({3, 0, 0}), 90);
    EXPECT_FLOAT_EQ(BusYaw({-3, 0, 0}), -90);
    EXPECT_NEAR(BusYaw({1, 0, 1}), 45, 1e-4);
    EXPECT_NEAR(BusYaw({-1, 0, 1}), -45, 1e-4);
    EXPECT_FLOAT_EQ(PassengerYaw({0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(PassengerYaw({0, 0, -4}), 180);
    EXPECT_FLOAT_EQ(PassengerYaw({-2, 0, 0}), 90);
    EXPECT_NEAR(PassengerYaw({1, 0, 1}), 135, 1e-4);
}

// Board limits are inclusive on every side.
TEST(BusRulesTest, BoardLimits) {
    EXPECT_FALSE(IsOutsideBoard({0, 0, 0}));
    EXPECT_FALSE(IsOutsideBoard({11.4f, 0, 19.9f}));
    EXPECT_TRUE(IsOutsideBoard({11.5f, 0, 0}));
    EXPECT_TRUE(IsOutsideBoard({-11.5f, 0, 0}));
    EXPECT_TRUE(IsOutsideBoard({0, 0, 20}));
    EXPECT_TRUE(IsOutsideBoard({0, 0, -9}));
}

// Walls: the ending picks the side; the bottom wall goes round on the bus's half of the board.
TEST(BusRulesTest, WallPathBySide) {
    EXPECT_EQ(WallSideOf("WallLeft"), WallSide::Left);
    EXPECT_EQ(WallSideOf("SideWallRight"), WallSide::Right);
    EXPECT_EQ(WallSideOf("WallBottom"), WallSide::Bottom);
    EXPECT_EQ(WallSideOf("WallTop"), WallSide::Top);
    EXPECT_EQ(WallSideOf("Wall"), WallSide::Top);
    EXPECT_EQ(WallSideOf("bus3"), WallSide::None);

    const glm::vec3 left{-13, 0, 21}, right{13, 0, 21}, corner{2, 0, 21}, slot{2, 0, 24};
    using V = std::vector<glm::vec3>;
    EXPECT_EQ(WallPath(WallSide::Left, 4, left, right, corner, slot), (V{left, corner, slot}));
    EXPECT_EQ(WallPath(WallSide::Right, -4, left, right, corner, slot), (V{right, corner, slot}));
    EXPECT_EQ(WallPath(WallSide::Top, 0, left, right, corner, slot), (V{corner, slot}));
    EXPECT_EQ(WallPath(WallSide::Bottom, 0, left, right, corner, slot),
              (V{{13, 0, -9}, right, corner, slot}));
    EXPECT_EQ(WallPath(WallSide::Bottom, -0.5f, left, right, corner, slot),
              (V{{-13, 0, -9}, left, corner, slot}));
}

// Digits: tens appear from 10 and stay (as 0) from 100; hundreds from 100.
TEST(BusRulesTest, PassengersLeftDigits) {
    struct Case {
        int n, units;
        bool tens;
        int tensDigit;
        bool hundreds;
        int hundredsDigit;
    };
    const std::vector<Case> cases = {
        {0, 0, false, 0, false, 0}, {7, 7, false, 0, false, 0}, {10, 0, true, 1, false, 0},
        {99, 9, true, 9, false, 0}, {100, 0, true, 0, true, 1}, {105, 5, true, 0, true, 1},
        {125, 5, true, 2, true, 1}, {999, 9, true, 9, true, 9},
    };
    for (const Case& c : cases) {
        const LeftCountDigits d = PassengersLeftDigits(c.n);
        EXPECT_EQ(d.units, c.units) << c.n;
        EXPECT_EQ(d.showTens, c.tens) << c.n;
        if (c.tens) {
            EXPECT_EQ(d.tens, c.tensDigit) << c.n;
        }
        EXPECT_EQ(d.showHundreds, c.hundreds) << c.n;
        if (c.hundreds) {
            EXPECT_EQ(d.hundreds, c.hundredsDigit) << c.n;
        }
    }
}

// The colour shuffle keeps draws it has not seen and skips repeats, so the result is a
// permutation in draw order.
TEST(BusRulesTest, ColorPermutationSkipsRepeats) {
    DrawSequence seq{{3, 3, 7, 0, 7, 1, 2, 4, 5, 6, 8, 9}};
    const auto perm = DrawColorPermutation(std::ref(seq));
    EXPECT_EQ(perm, (std::array<int, 10>{3, 7, 0, 1, 2, 4, 5, 6, 8, 9}));
    DrawSequence stuck{{4}};
    const auto fallback = DrawColorPermutation(std::ref(stuck));
    EXPECT_EQ(std::set<int>(fallback.begin(), fallback.end()).size(), 10u);
}

// Cups: distinct pieces, never a tunnel, and no endless draw when pieces run out.
TEST(BusRulesTest, CupChoice) {
    DrawSequence seq{{1, 1, 0, 2, 3}};
    // Piece 0 is a tunnel: the second draw of 1 and the tunnel are skipped.
    EXPECT_EQ(ChooseCupPieces({true, false, false, false}, 2, std::ref(seq)),
              (std::vector<int>{1, 2}));
    DrawSequence any{{0, 1, 2, 3}};
    EXPECT_EQ(ChooseCupPieces({true, false, true}, 2, std::ref(any)), (std::vector<int>{1}));
    EXPECT_TRUE(ChooseCupPieces({true, true}, 2, std::ref(any)).empty());
    EXPECT_TRUE(ChooseCupPieces({}, 2, std::ref(any)).empty());
    DrawSequence stuck{{1}};
    EXPECT_EQ(ChooseCupPieces({false, false, false}, 3, std::ref(stuck)).size(), 3u);
}
