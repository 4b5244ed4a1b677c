#include "bus/PieceRules.h"

#include <gtest/gtest.h>

using namespace PieceRules;

namespace {
BusPiece Piece(SceneTunnelType type, std::vector<int> seats, std::vector<int> colors, int number) {
    BusPiece p;
    p.tunnelType = type;
    p.seatTypes = std::move(seats);
    p.colors = std::move(colors);
    p.number = number;
    return p;
}
}  // namespace

// Count digits: two digits from ten up; below ten the tunnel centres its units, the slider not.
TEST(PieceRulesTest, CountDigits) {
    struct Case {
        int count;
        int units;
        bool showTens;
        int tens;
        bool centreTunnel;
    };
    const std::vector<Case> cases = {
        {12, 2, true, 1, false}, {10, 0, true, 1, false}, {9, 9, false, 0, true},
        {0, 0, false, 0, true},  {-3, 0, false, 0, true}, {150, 9, true, 9, false},
    };
    for (const Case& c : cases) {
        const CountDigits t = TunnelCount(c.count);
        EXPECT_EQ(t.units, c.units) << c.count;
        EXPECT_EQ(t.showTens, c.showTens) << c.count;
        if (c.showTens) {
            EXPECT_EQ(t.tens, c.tens) << c.count;
        }
        EXPECT_EQ(t.centreUnits, c.centreTunnel) << c.count;
        const CountDigits s = SliderCount(c.count);
        EXPECT_EQ(s.units, c.units) << c.count;
        EXPECT_FALSE(s.centreUnits) << c.count;
    }
}

// A slider of 7 units is ridden in 2.8 s; one of no length has no direction.
TEST(PieceRulesTest, SliderRide) {
    EXPECT_FLOAT_EQ(SliderRideSeconds({0, 0, 0}, {7, 0, 0}), 2.8f);
    EXPECT_FLOAT_EQ(SliderRideSeconds({1, 0, 1}, {1, 0, 1}), 0);
    EXPECT_EQ(SliderDirection({0, 0, 0}, {0, 0, -3}), glm::vec3(0, 0, -1));
    EXPECT_EQ(SliderDirection({2, 0, 2}, {2, 0, 2}), glm::vec3(0));
}

// Key and cage templates by kind; ordinary kinds have none.
TEST(PieceRulesTest, KeyAndCageKinds) {
    EXPECT_EQ(KeyOrCagePath(3), "Prefab/KeyAndCage/GoldKey");
    EXPECT_EQ(KeyOrCagePath(6), "Prefab/KeyAndCage/SilverLock");
    EXPECT_EQ(KeyOrCagePath(8), "Prefab/KeyAndCage/BronzeLock");
    EXPECT_EQ(KeyOrCagePath(2), "");
    EXPECT_EQ(KeyOrCagePath(9), "");
    EXPECT_TRUE(IsKeyType(7));
    EXPECT_FALSE(IsKeyType(1));
    EXPECT_TRUE(IsCageType(4));
    EXPECT_FALSE(IsCageType(2));
    EXPECT_FALSE(IsCageType(0));
}

// A departing key opens the first locked cage of its metal; the other keys of the metal keep
// theirs only while another cage of the metal is locked.
TEST(PieceRulesTest, KeyDeparts) {
    struct Case {
        const char* scenario;
        int key;
        std::vector<int> locked;
        int open;
        bool drop;
    };
    const std::vector<Case> cases = {
        {"two gold cages, one opens", 3, {4, 6, 4}, 0, false},
        {"the last gold cage", 3, {6, 4}, 1, true},
        {"no cage of its metal", 5, {4, 8}, -1, true},
        {"no cage at all: nothing", 3, {}, -1, false},
        {"bronze behind silver", 7, {6, 8, 8}, 1, false},
    };
    for (const Case& c : cases) {
        const KeyOutcome o = KeyDeparts(c.key, c.locked);
        EXPECT_EQ(o.openCage, c.open) << c.scenario;
        EXPECT_EQ(o.dropOtherKeys, c.drop) << c.scenario;
    }
}

// Bad pieces: each kind is named and left out, and the rest keep their file numbers; a cage
// with no key of its metal plays as an ordinary bus.
TEST(PieceRulesTest, SortOutPiecesLeavesOutWhatCannotPlay) {
    using T = SceneTunnelType;
    std::vector<BusPiece> pieces = {
        Piece(T::NormalBus, {0}, {1}, 0),
        Piece(T::NormalBus, {0}, {1}, 1),
        Piece(T::Tunnel, {}, {}, 2),
        Piece(T::Slider, {}, {}, 3),
        Piece(T::NormalBus, {0, 1}, {2}, 4),
        Piece(T::SilverLock, {0}, {3}, 5),
        Piece(T::GoldKey, {0}, {3}, 6),
        Piece(T::GoldLock, {0}, {3}, 7),
        Piece(T::Tunnel, {0, 0}, {1, 2, 3}, 8),
        Piece(T::NormalBus, {}, {}, 9),
    };
    const std::vector<int> fileTypes = {0, 9, 1, 2, 0, 6, 3, 4, 1, 0};
    const std::vector<PieceProblem> problems = SortOutPieces(pieces, fileTypes);
    std::vector<int> kept;
    for (const BusPiece& p : pieces) kept.push_back(p.number);
    EXPECT_EQ(kept, (std::vector<int>{0, 5, 6, 7}));
    EXPECT_EQ(pieces[1].tunnelType, T::NormalBus);  // the silver cage lost its cage
    EXPECT_EQ(pieces[3].tunnelType, T::GoldLock);   // a gold key is on the board
    ASSERT_EQ(problems.size(), 7u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "unknown \"TunnelType\" 9"},
        {2, "a tunnel with no buses"},
        {3, "a slider with no buses"},
        {4, "\"SeatType\" has 2 entries but \"Color\" has 1"},
        {8, "\"SeatType\" has 2 entries but \"Color\" has 3"},
        {9, "a bus with no \"SeatType\""},
        {5, "a SilverLock cage with no SilverKey on the board"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(problems[i].piece, expected[i].first) << i;
        EXPECT_EQ(problems[i].what, expected[i].second) << i;
        EXPECT_EQ(problems[i].dropped, i < 6) << i;
    }
}

// A key that is itself left out does not count for its cage.
TEST(PieceRulesTest, KeyOnABadPieceDoesNotCount) {
    using T = SceneTunnelType;
    std::vector<BusPiece> pieces = {Piece(T::BronzeKey, {0, 0}, {1}, 0),
                                    Piece(T::BronzeLock, {0}, {1}, 1)};
    const std::vector<PieceProblem> problems = SortOutPieces(pieces, {7, 8});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].tunnelType, T::NormalBus);
    EXPECT_EQ(problems.size(), 2u);
}

// A stuck board: lost only when a bus in a slot waits for passengers that will never come to
// it; sent off when nobody is left to board; otherwise play goes on.
TEST(PieceRulesTest, JudgeStuckBoard) {
    struct Case {
        const char* scenario;
        StuckBoard board;
        BoardEnd end;
    };
    const std::vector<Case> cases = {
        {"a bus can still be sent", {true, 5, false, false, true, false}, BoardEnd::Playing},
        {"a waiting bus, wrong colour", {false, 5, false, false, true, false}, BoardEnd::Lost},
        {"the head is still walking", {false, 5, true, false, true, false}, BoardEnd::Playing},
        {"a bus still driving in", {false, 5, false, true, true, false}, BoardEnd::Playing},
        {"a waiting bus takes the head", {false, 5, false, false, true, true}, BoardEnd::Playing},
        {"only full buses in slots: the win follows",
         {false, 5, false, false, false, false},
         BoardEnd::Playing},
        {"nobody left", {false, 0, false, false, true, false}, BoardEnd::SendOff},
        {"nobody left, a bus can be sent", {true, 0, false, false, true, false}, BoardEnd::Playing},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeStuckBoard(c.board), c.end) << c.scenario;
}
