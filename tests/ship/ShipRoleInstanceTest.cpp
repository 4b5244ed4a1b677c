#include "ship/ShipRoleInstance.h"

#include "common/PublicConst.h"
#include "platform/loop/Time.h"
#include "shell/ColourAssist.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/support/ShipLevelFixture.h"
#include "support/RecordingJournal.h"

#include <gtest/gtest.h>

namespace {

class ShipRoleInstanceTest : public ShipLevelFixture {};

ShipRole Curtain(int state) {
    ShipRole r{0};
    r.curtainState = state;
    return r;
}

// A closed curtain hides the passenger and refuses taps; each move flips it.
TEST_F(ShipRoleInstanceTest, CurtainFlipsEveryMove) {
    // (0, 1) stays on the board and can move, so the stuck check never steps in.
    Play(LevelBuilder(3, 2)
             .Passenger(0, 0, 0)
             .Passenger(1, 0, Curtain(1))
             .Passenger(2, 0, 0)
             .Passenger(0, 1, 0)
             .Ship(0, 3)
             .Ship(0, 3));
    ShipRoleInstance* c = RoleAt(1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->boxState, 1);
    EXPECT_TRUE(c->Shown("boxes/close"));
    EXPECT_FALSE(c->Shown("Model/Body"));
    c->ClickShipRole();
    EXPECT_EQ(c->RefusalCount(), 1);
    EXPECT_TRUE(c->Shown("AngerPar"));
    EXPECT_FALSE(c->move);
    Move(0, 0);
    EXPECT_EQ(c->boxState, 2);
    EXPECT_TRUE(c->Shown("boxes/open"));
    EXPECT_TRUE(c->Shown("Model/Body"));
    EXPECT_FALSE(c->Shown("AngerPar"));  // the face hides after 0.6 s
    Move(2, 0);
    EXPECT_EQ(c->boxState, 1);
    c->ClickShipRole();
    EXPECT_EQ(c->RefusalCount(), 2);
}

// A chained passenger waits for two of its neighbour cells to be cleared.
TEST_F(ShipRoleInstanceTest, ChainBreaksAfterTwoNeighboursClear) {
    ShipRole chained{0};
    chained.isChained = true;
    Play(LevelBuilder(5, 3)
             .Passenger(1, 2, 0)
             .Passenger(2, 2, chained)
             .Passenger(3, 2, 0)
             .Ship(0, 3));
    ShipRoleInstance* c = RoleAt(2, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetChainCount(), 2);
    EXPECT_EQ(c->ChainSprite(), "Sprite/shenzi0");
    EXPECT_EQ(c->animState, -1);
    Move(1, 2);
    EXPECT_EQ(c->GetChainCount(), 1);
    EXPECT_EQ(c->ChainSprite(), "Sprite/shenzi1");
    c->ClickShipRole();
    EXPECT_EQ(c->RefusalCount(), 1);
    Move(3, 2);
    EXPECT_EQ(c->GetChainCount(), 0);
    EXPECT_FALSE(c->Shown("chainSprite"));
    EXPECT_EQ(c->animState, 0);
    c->ClickShipRole();
    EXPECT_TRUE(c->move);
}

// A neighbour cell refilled by a tunnel does not count while it is occupied.
TEST_F(ShipRoleInstanceTest, RefilledNeighbourStopsCounting) {
    ShipRole chained{0};
    chained.isChained = true;
    // The tunnel at (0, 1) feeds (0, 0), which is the chained passenger's left neighbour.
    Play(LevelBuilder(3, 2)
             .Tunnel(0, 1, 0, {ShipRole{0}, ShipRole{0}})
             .Passenger(1, 0, chained)
             .Passenger(2, 0, 0)
             .Ship(0, 3)
             .Ship(0, 3));
    Driver().StepSeconds(0.6);
    ShipRoleInstance* c = RoleAt(1, 0);
    Move(0, 0);  // (0, 0) is refilled at once
    EXPECT_EQ(c->GetChainCount(), 2);
    Move(2, 0);
    EXPECT_EQ(c->GetChainCount(), 1);
    Move(0, 0);  // the tunnel is empty now: (0, 0) stays free and counts
    EXPECT_EQ(c->GetChainCount(), 0);
}

// A lit bomb counts 3, 2, 1, 0 over the moves, and one second after 0 the level is lost (1),
// reported once to the analytics.
TEST_F(ShipRoleInstanceTest, BombCountsDownAndLoses) {
    RecordingJournal journal;
    Zintra::EventJournal::Installation recording(&journal);
    ShipRole bomb{1};
    bomb.bombTimer = 3;
    Play(LevelBuilder(5, 2)
             .Passenger(2, 1, bomb)
             .Passenger(2, 0, 0)
             .Passenger(0, 0, 0)
             .Passenger(1, 0, 0)
             .Passenger(3, 0, 0)
             .Passenger(4, 0, 0)
             .Ship(0, 3)
             .Ship(0, 3)
             .Ship(1, 1));
    ShipRoleInstance* b = RoleAt(2, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bombStepCount, 3);
    EXPECT_TRUE(b->Shown("bombSprite"));
    EXPECT_FALSE(b->Shown("bombStepSprite"));  // not lit yet
    Move(0, 0);                                // not a neighbour: still unlit
    EXPECT_FALSE(b->Shown("bombStepSprite"));
    Move(2, 0);  // a neighbour clears: lit
    EXPECT_EQ(b->BombNumberSprite(), "Sprite/NumFont/3");
    EXPECT_FALSE(b->Shown("bombSprite/4"));
    Move(1, 0);
    EXPECT_EQ(b->BombNumberSprite(), "Sprite/NumFont/2");
    EXPECT_TRUE(b->Shown("bombSprite/4"));  // warning from 2 on
    Move(3, 0);
    EXPECT_EQ(b->BombNumberSprite(), "Sprite/NumFont/1");
    EXPECT_EQ(screens.Count("fail1"), 0);
    ASSERT_TRUE(TapRole(4, 0));
    const double zero = Time::Now();
    EXPECT_EQ(b->bombStepCount, 0);
    EXPECT_TRUE(b->Shown("bombSprite/bomb"));
    ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("fail1") == 1; }, 3));
    EXPECT_NEAR(Time::Now() - zero, 1.0, 0.05);
    EXPECT_EQ(b->bombStepCount, -1);
    EXPECT_FALSE(b->Shown("bombSprite"));
    Driver().StepSeconds(2);
    EXPECT_EQ(screens.Count("fail1"), 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1030001 FailedGame"}));
}

// Tapping a lit bomb away removes it; a bomb with no neighbour at the start never shows.
TEST_F(ShipRoleInstanceTest, BombTappedAwayOrNeverLit) {
    ShipRole bomb{0};
    bomb.bombTimer = 1;
    Play(LevelBuilder(3, 3)
             .Passenger(1, 1, bomb)
             .Passenger(1, 0, 0)
             .Passenger(0, 2, bomb)
             .Ship(0, 3));
    ShipRoleInstance* lone = RoleAt(0, 2);
    EXPECT_EQ(lone->bombStepCount, -1);
    EXPECT_FALSE(lone->Shown("bombSprite"));
    ShipRoleInstance* b = RoleAt(1, 1);
    EXPECT_EQ(b->bombStepCount, 1);
    Move(1, 0);  // lit at 1
    EXPECT_EQ(b->BombNumberSprite(), "Sprite/NumFont/1");
    ASSERT_TRUE(TapRole(1, 1));
    EXPECT_EQ(b->bombStepCount, -1);
    EXPECT_FALSE(b->Shown("bombSprite"));
    Settle();
    Driver().StepSeconds(2);
    EXPECT_EQ(screens.Count("fail1"), 0);
}

// A secret passenger is grey until it first has a way out, then shows its colour for good.
TEST_F(ShipRoleInstanceTest, SecretColourRevealedWhenAWayOpens) {
    ShipRole secret{3};
    secret.isSecret = true;
    Play(LevelBuilder(3, 3)
             .Block(0, 2)
             .Block(2, 2)
             .Passenger(1, 2, secret)
             .Passenger(1, 1, 3)
             .Block(0, 1)
             .Block(2, 1)
             .Ship(3, 3));
    ShipRoleInstance* s = RoleAt(1, 2);
    EXPECT_TRUE(s->IsSecretShown());
    EXPECT_EQ(s->look.tint, PublicConst::GrayColor);
    EXPECT_TRUE(s->shipRole.isSecret);
    Move(1, 1);
    EXPECT_FALSE(s->IsSecretShown());
    EXPECT_FALSE(s->shipRole.isSecret);
    EXPECT_EQ(s->look.tint, PublicConst::ShipRoleColors[3]);
    EXPECT_FLOAT_EQ(s->look.outlineWidth, 0.8f);
}

// Ice that can go from the start cracks once per move and frees the passenger after four moves.
TEST_F(ShipRoleInstanceTest, FrozenPassengerThawsAfterFourMoves) {
    ShipRole frozen{0};
    frozen.isFrozen = true;
    LevelBuilder level(5, 2);
    level.Passenger(0, 0, frozen);
    for (int x = 1; x < 5; ++x) level.Passenger(x, 0, 1);
    Play(level.Ship(1, 3).Ship(1, 1).Ship(0, 1));
    ShipRoleInstance* f = RoleAt(0, 0);
    EXPECT_EQ(f->frozenCount, 1);
    EXPECT_EQ(f->IceSprite(), "Sprite/ice1");
    for (int x = 1; x <= 4; ++x) {
        f->ClickShipRole();
        EXPECT_FALSE(f->move) << "before move " << x;
        Move(x, 0);
    }
    EXPECT_EQ(f->frozenCount, 5);
    EXPECT_FALSE(f->Shown("iceSprite"));
    f->ClickShipRole();
    EXPECT_TRUE(f->move);
    EXPECT_EQ(f->RefusalCount(), 4);
}

// Tapping a walking passenger does nothing; tapping another while one walks is fine.
TEST_F(ShipRoleInstanceTest, TapsWhileWalking) {
    Play(LevelBuilder(3, 3).Passenger(1, 2, 0).Passenger(0, 0, 0).Ship(0, 3));
    ShipRoleInstance* far = RoleAt(1, 2);
    far->ClickShipRole();
    ASSERT_TRUE(far->move);
    const size_t left = far->posList.size();
    far->ClickShipRole();
    EXPECT_EQ(far->posList.size(), left);
    EXPECT_EQ(PierShip()->onboardCount, 2);
    ASSERT_TRUE(TapRole(0, 0));
    EXPECT_EQ(PierShip()->onboardCount, 1);
    Settle();
    EXPECT_EQ(PierShip()->capability, 1);
}

}  // namespace

TEST_F(ShipRoleInstanceTest, ColourAssistMarksEveryColourOnShipsAndPassengers) {
    // Three passengers and a ship of each of the ten colours: with assist on each wears its
    // colour's symbol, a secret passenger and one inside a closed box show none; switched off
    // mid-level none shows by the next frame, and back on they return.
    ShipRole secret{0};
    secret.isSecret = true;
    ShipRole boxed{1};
    boxed.curtainState = 1;
    LevelBuilder level(10, 3);
    for (int c = 0; c < 10; ++c) {
        for (int y = 0; y < 3; ++y) level.Passenger(c, y, c);
        level.Ship(c, 3);
    }
    level.Passenger(0, 2, secret).Passenger(1, 2, boxed);
    ColourAssist::SetOn(true);
    Play(level);
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        ColourAssist::SetOn(on);
        Driver().StepFrame();
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE("colour " + std::to_string(c));
            const std::string want = on ? ColourAssist::SymbolPath(c) : "";
            int ships = 0, passengers = 0;
            for (ShipEx* s : Ships()) {
                if (s->config.color != c) continue;
                ++ships;
                EXPECT_EQ(ColourAssist::ShownSymbol(s->gameObject()), want);
            }
            for (ShipRoleInstance* r : Passengers()) {
                if (r->shipRole.color != c || r->shipRole.isSecret || r->boxState == 1) continue;
                ++passengers;
                EXPECT_EQ(ColourAssist::ShownSymbol(r->gameObject()), want);
            }
            EXPECT_GT(ships, 0);
            EXPECT_GT(passengers, 0);
        }
        EXPECT_EQ(ColourAssist::ShownSymbol(RoleAt(0, 2)->gameObject()), "") << "secret";
        EXPECT_EQ(ColourAssist::ShownSymbol(RoleAt(1, 2)->gameObject()), "") << "boxed";
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ColourAssist"), 0);
}
