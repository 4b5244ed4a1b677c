// ShipBot taps through the screen like a finger, so what it reaches is what the camera shows:
// on a packed board the passenger standing in front may cover the one behind at the usual aim.
#include "support/ShipBot.h"

#include "ship/ShipRoleInstance.h"
#include "ship/support/ShipLevelFixture.h"

#include <gtest/gtest.h>

namespace {
class ShipBotTest : public ShipLevelFixture {};

// Every passenger of a packed board, tapped through the screen in an order that lets each one
// walk, leaves its own cell and no other; the last boarding wins the level.
TEST_F(ShipBotTest, EachTapMovesThePassengerOfThatCellUntilTheWin) {
    LevelBuilder level(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) level.Passenger(x, y, 0);
    Play(level.Ship(0, 3).Ship(0, 3).Ship(0, 3));
    ShipBot bot(Driver());
    bot.Settle();
    int left = 9;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << x << ":" << y);
            ASSERT_TRUE(bot.TapCell(x, y));
            EXPECT_EQ(ShipBot::RoleAt(x, y), nullptr);
            --left;
            int standing = 0;
            for (int cy = 0; cy < 3; ++cy)
                for (int cx = 0; cx < 3; ++cx) standing += ShipBot::RoleAt(cx, cy) ? 1 : 0;
            EXPECT_EQ(standing, left);
        }
    }
    ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 5));
    EXPECT_EQ(screens.Count("fail0") + screens.Count("fail1"), 0);
    EXPECT_EQ(bot.Taps(), 9);
}

// An empty cell, or a passenger that cannot walk yet (hemmed in from the front), is no move.
TEST_F(ShipBotTest, ATapThatMovesNobodySaysSo) {
    Play(LevelBuilder(3, 3)
             .Passenger(1, 0, 0)
             .Passenger(0, 1, 0)
             .Passenger(1, 1, 0)
             .Passenger(2, 1, 0)
             .Passenger(1, 2, 0)
             .Ship(0, 3)
             .Ship(0, 2));
    ShipBot bot(Driver());
    bot.Settle();
    EXPECT_FALSE(bot.TapCell(0, 0));
    EXPECT_FALSE(bot.TapCell(1, 2));
    EXPECT_NE(ShipBot::RoleAt(1, 2), nullptr);
    EXPECT_TRUE(bot.TapCell(1, 0));
}
}  // namespace
