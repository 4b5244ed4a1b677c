#include "ship/ShipRules.h"

#include "common/PublicConst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ShipRules;

namespace {
Side Cleared() {
    return {1, true};
}
Side Refilled() {
    return {1, false};
}
Side Untouched() {
    return {0, true};
}
}  // namespace

// Watched neighbours: left, right, up, down, dropping those off the grid.
TEST(ShipRulesTest, NeighbourCellsInFixedOrderInsideTheGrid) {
    struct Case {
        GridPoint cell;
        int gridX, gridY;
        std::vector<GridPoint> expected;
    };
    const std::vector<Case> cases = {
        {{2, 2}, 5, 5, {{1, 2}, {3, 2}, {2, 1}, {2, 3}}},
        {{0, 0}, 5, 5, {{1, 0}, {0, 1}}},
        {{4, 4}, 5, 5, {{3, 4}, {4, 3}}},
        {{0, 1}, 1, 3, {{0, 0}, {0, 2}}},
        {{0, 0}, 1, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeighbourCells(c.cell, c.gridX, c.gridY), c.expected)
            << c.cell.x << "," << c.cell.y << " in " << c.gridX << "x" << c.gridY;
    }
}

// Chains: two sides must be cleared and free now; a refilled side or one never left does not
// count; an unchained passenger has no chain whatever its sides say.
TEST(ShipRulesTest, ChainCountFromClearedSides) {
    struct Case {
        const char* name;
        bool chained;
        std::vector<Side> sides;
        int chains;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {"nothing cleared", true, {Untouched(), Untouched()}, 2, "Sprite/shenzi0"},
        {"one side", true, {Cleared(), Untouched(), Untouched()}, 1, "Sprite/shenzi1"},
        {"two sides", true, {Cleared(), Cleared()}, 0, ""},
        {"four sides, not below 0", true, {Cleared(), Cleared(), Cleared(), Cleared()}, 0, ""},
        {"refilled side stops counting", true, {Cleared(), Refilled()}, 1, "Sprite/shenzi1"},
        {"several departures from one side", true, {{3, true}, Untouched()}, 1, "Sprite/shenzi1"},
        {"no sides at all", true, {}, 2, "Sprite/shenzi0"},
        {"not chained", false, {Untouched()}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChainCount(c.chained, c.sides), c.chains);
        EXPECT_EQ(ChainPicture(c.chains), c.picture);
    }
}

// Only chained passengers still in chains and bomb passengers count departures beside them.
TEST(ShipRulesTest, WhoCountsDepartures) {
    EXPECT_TRUE(CountsDepartures(2, 0));
    EXPECT_TRUE(CountsDepartures(1, 0));
    EXPECT_FALSE(CountsDepartures(0, 0));
    EXPECT_TRUE(CountsDepartures(0, 3));
    EXPECT_FALSE(CountsDepartures(0, -1));
    EXPECT_TRUE(AnySideCleared({Untouched(), Cleared()}));
    EXPECT_FALSE(AnySideCleared({Untouched(), Refilled()}));
    EXPECT_FALSE(AnySideCleared({}));
}

// Curtains flip at every move but not at the start; a removed curtain stays removed. Closed
// hides the body.
TEST(ShipRulesTest, CurtainFlipsExceptAtTheStart) {
    struct Case {
        int state;
        bool initCheck;
        int next;
    };
    for (const Case& c : {Case{1, false, 2}, Case{2, false, 1}, Case{1, true, 1}, Case{2, true, 2},
                          Case{0, false, 0}, Case{0, true, 0}}) {
        EXPECT_EQ(NextCurtainState(c.state, c.initCheck), c.next)
            << c.state << (c.initCheck ? " at the start" : "");
    }
    struct LookCase {
        int state;
        bool closed, open, body;
    };
    for (const LookCase& c : {LookCase{0, false, false, true}, LookCase{1, true, false, false},
                              LookCase{2, false, true, true}}) {
        const CurtainLook l = CurtainLookFor(c.state);
        EXPECT_EQ(l.closedShown, c.closed) << c.state;
        EXPECT_EQ(l.openShown, c.open) << c.state;
        EXPECT_EQ(l.bodyShown, c.body) << c.state;
    }
}

// A bomb exists only when a neighbour holds a passenger at the start.
TEST(ShipRulesTest, BombNeedsAHeldNeighbourAtTheStart) {
    EXPECT_EQ(InitialBombSteps(3, true), 3);
    EXPECT_EQ(InitialBombSteps(3, false), -1);
    EXPECT_EQ(InitialBombSteps(0, true), -1);
    EXPECT_EQ(InitialBombSteps(-2, true), -1);
}

// A bomb timer of 3 across a run of evaluations: unlit until a side clears, then 3 at the
// lighting move, 2 (warning), 1, 0 (goes off) and never below 0.
TEST(ShipRulesTest, BombCountsDownOnceLit) {
    struct Step {
        bool sideCleared;
        bool counting;
        int steps;
        bool warning;
        bool explodes;
    };
    const std::vector<Step> run = {
        {false, false, 3, false, false},  // nothing beside it has left
        {true, true, 3, false, false},    // lit: shows its timer
        {false, true, 2, true, false},    // lit stays lit, even if the side is refilled
        {true, true, 1, true, false},    {true, true, 0, true, true}, {true, true, 0, true, true},
    };
    Bomb bomb{InitialBombSteps(3, true), false, false};
    for (size_t i = 0; i < run.size(); ++i) {
        const BombTurn t = EvaluateBomb(bomb, run[i].sideCleared);
        EXPECT_TRUE(t.shown) << i;
        EXPECT_EQ(t.counting, run[i].counting) << i;
        EXPECT_EQ(t.bomb.steps, run[i].steps) << i;
        EXPECT_EQ(t.warning, run[i].warning) << i;
        EXPECT_EQ(t.explodes, run[i].explodes) << i;
        bomb = t.bomb;
    }
    // No live bomb: nothing shows and nothing changes.
    const BombTurn none = EvaluateBomb({-1, true, true}, true);
    EXPECT_FALSE(none.shown);
    EXPECT_FALSE(none.counting);
    EXPECT_EQ(none.bomb.steps, -1);
    // A timer of 1 is in warning from the lighting move and goes off at the next.
    BombTurn one = EvaluateBomb({1, false, false}, true);
    EXPECT_TRUE(one.warning);
    EXPECT_FALSE(one.explodes);
    one = EvaluateBomb(one.bomb, false);
    EXPECT_TRUE(one.explodes);
}

// Ice: one crack per step with pictures 1..4, gone from the fifth; not frozen, no step.
TEST(ShipRulesTest, IceCracksThenMelts) {
    struct Case {
        int before;
        bool shown;
        int picture;
        int after;
        bool holdsAfter;
    };
    for (const Case& c : {Case{0, true, 1, 1, true}, Case{3, true, 4, 4, true},
                          Case{4, false, 0, 5, false}, Case{5, false, 0, 6, false}}) {
        const auto crack = CrackStep(true, c.before);
        ASSERT_TRUE(crack) << c.before;
        EXPECT_EQ(crack->iceShown, c.shown) << c.before;
        EXPECT_EQ(crack->picture, c.picture) << c.before;
        EXPECT_EQ(crack->frozenCount, c.after) << c.before;
        EXPECT_EQ(IceHolds(true, crack->frozenCount), c.holdsAfter) << c.before;
    }
    EXPECT_FALSE(CrackStep(false, 0));
    EXPECT_FALSE(IceHolds(false, 0));
}

// The stuck check's rescue: a closed curtain goes for good, holding ice melts; an open curtain
// and melted ice are left as they are.
TEST(ShipRulesTest, StuckRescueRemovesCurtainAndIce) {
    struct Case {
        const char* name;
        int box;
        bool frozen;
        int cracks;
        Rescue expected;
    };
    const std::vector<Case> cases = {
        {"closed curtain", 1, false, 0, {0, 0, true, false}},
        {"open curtain stays", 2, false, 0, {2, 0, false, false}},
        {"holding ice", 0, true, 2, {0, 5, false, true}},
        {"melted ice", 0, true, 5, {0, 5, false, false}},
        {"both", 1, true, 0, {0, 5, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rescue r = StuckRescue(c.box, c.frozen, c.cracks);
        EXPECT_EQ(r.boxState, c.expected.boxState);
        EXPECT_EQ(r.frozenCount, c.expected.frozenCount);
        EXPECT_EQ(r.curtainRemoved, c.expected.curtainRemoved);
        EXPECT_EQ(r.thawed, c.expected.thawed);
    }
}

// The able-to-go summary puts the curtain first, then the ice, then the chain.
TEST(ShipRulesTest, CanGoSummaryByBlocker) {
    struct Case {
        const char* name;
        int box;
        bool frozen;
        int cracks, chains, anim;
        bool able;
        int kind;
    };
    const std::vector<Case> cases = {
        {"free and able", 0, false, 0, 0, 0, true, kNotBlocked},
        {"walking", 0, false, 0, 0, 3, true, kNotBlocked},
        {"no way out", 0, false, 0, 0, -1, false, kNotBlocked},
        {"closed curtain", 1, true, 0, 2, 0, false, kBlockedByCurtain},
        {"open curtain", 2, false, 0, 0, 0, true, kNotBlocked},
        {"ice over chain", 0, true, 4, 2, 0, false, kBlockedByIce},
        {"melted ice", 0, true, 5, 0, 0, true, kNotBlocked},
        {"chain", 0, false, 0, 1, 0, false, kNotBlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CanGo s = CanGoSummary(c.box, c.frozen, c.cracks, c.chains, c.anim);
        EXPECT_EQ(s.able, c.able);
        EXPECT_EQ(s.kind, c.kind);
    }
}

// Able to go: row 0 always; elsewhere the exit search is asked only without chains.
TEST(ShipRulesTest, AbleToGoAsksForAWalkOnlyWhenNeeded) {
    int asked = 0;
    auto reachable = [&](bool answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    EXPECT_TRUE(AbleToGo(0, 2, reachable(false)));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(AbleToGo(2, 1, reachable(true)));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(AbleToGo(2, 0, reachable(true)));
    EXPECT_FALSE(AbleToGo(2, 0, reachable(false)));
    EXPECT_EQ(asked, 2);
}

// Taps: busy passengers ignore them; curtains, ice, chains and a missing walk refuse; row 0
// needs no walk and ignores its chain.
TEST(ShipRulesTest, TapAnswers) {
    struct Case {
        const char* name;
        TapFacts facts;
        bool walk;
        TapAnswer answer;
        bool searched;
    };
    const std::vector<Case> cases = {
        {"walking", {true, 1, true, 0, 2, 2}, true, TapAnswer::Ignore, false},
        {"closed curtain", {false, 1, false, 0, 2, 0}, true, TapAnswer::Refuse, false},
        {"open curtain", {false, 2, false, 0, 2, 0}, true, TapAnswer::Go, true},
        {"ice holding", {false, 0, true, 4, 0, 0}, true, TapAnswer::Refuse, false},
        {"ice melted", {false, 0, true, 5, 1, 0}, true, TapAnswer::Go, true},
        {"chained", {false, 0, false, 0, 2, 1}, true, TapAnswer::Refuse, false},
        {"chained in row 0", {false, 0, false, 0, 0, 2}, false, TapAnswer::Go, false},
        {"no walk", {false, 0, false, 0, 3, 0}, false, TapAnswer::Refuse, true},
        {"walk", {false, 0, false, 0, 3, 0}, true, TapAnswer::Go, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool searched = false;
        EXPECT_EQ(AnswerTap(c.facts,
                            [&] {
                                searched = true;
                                return c.walk;
                            }),
                  c.answer);
        EXPECT_EQ(searched, c.searched);
    }
}

// The stuck check stops at the first passenger able to go; otherwise it rescues the last
// curtain, else the first ice, else the level is lost.
TEST(ShipRulesTest, StuckCheckRescuesOrLoses) {
    using K = StuckVerdict::Kind;
    const CanGo able{true, kNotBlocked};
    const CanGo chain{false, kNotBlocked};
    const CanGo curtain{false, kBlockedByCurtain};
    const CanGo ice{false, kBlockedByIce};
    struct Case {
        const char* name;
        std::vector<CanGo> passengers;
        K kind;
        size_t rescued;
        size_t asked;
    };
    const std::vector<Case> cases = {
        {"someone can go", {chain, able, curtain}, K::GoesOn, 0, 2},
        {"last curtain", {curtain, ice, curtain, chain}, K::Rescue, 2, 4},
        {"first ice", {chain, ice, ice}, K::Rescue, 1, 3},
        {"chains only", {chain, chain}, K::Lose, 0, 2},
        {"nobody on the board", {}, K::Lose, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t asked = 0;
        const StuckVerdict v = StuckCheck(c.passengers.size(), [&](size_t i) {
            ++asked;
            return c.passengers[i];
        });
        EXPECT_EQ(v.kind, c.kind);
        if (c.kind == K::Rescue) {
            EXPECT_EQ(v.rescued, c.rescued);
        }
        EXPECT_EQ(asked, c.asked);
    }
}

// Colour display: hidden and not able shows grey with a question mark (reserved mark hidden);
// once able, or never hidden, the colour shows, and the reveal is for good.
TEST(ShipRulesTest, ColourDisplay) {
    ShipRole secret{3};
    secret.isSecret = true;
    secret.isReserved = true;
    const Look start;
    const ColourDisplay hidden = ColourDisplayFor(start, secret, -1);
    EXPECT_TRUE(hidden.questionShown);
    EXPECT_FALSE(hidden.reservedShown);
    EXPECT_FALSE(hidden.revealed);
    EXPECT_EQ(hidden.look.tint, PublicConst::GrayColor);
    EXPECT_EQ(hidden.look.outlineColor, PublicConst::GrayColor);

    const ColourDisplay shown = ColourDisplayFor(hidden.look, secret, 0);
    EXPECT_FALSE(shown.questionShown);
    EXPECT_TRUE(shown.revealed);
    EXPECT_TRUE(shown.reservedShown);
    EXPECT_EQ(shown.look.tint, PublicConst::ShipRoleColors[3]);
    EXPECT_FLOAT_EQ(shown.look.outlineWidth, PublicConst::PassengerOutLineWidth);
    EXPECT_EQ(shown.look.outlineColor, glm::vec4(0, 0, 0, 1));

    const ShipRole plain{5};
    const ColourDisplay waiting = ColourDisplayFor(start, plain, -1);
    EXPECT_TRUE(waiting.revealed);
    EXPECT_FLOAT_EQ(waiting.look.outlineWidth, 0.45f);
    EXPECT_EQ(waiting.look.outlineColor, PublicConst::ShipRoleOutLineColors[5]);
    EXPECT_EQ(waiting.look.emission, PublicConst::shipRoleOpenEmissions[5]);

    // A colour outside the ten shows grey rather than reading past the tables.
    const ColourDisplay unknown = ColourDisplayFor(start, ShipRole{12}, -1);
    EXPECT_EQ(unknown.look.tint, PublicConst::GrayColor);
    EXPECT_FALSE(unknown.look.emission);
}
