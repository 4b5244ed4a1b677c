// Every shipped ship level won through the screen, as a finger taps it: the level checker's
// search gives the cells, ShipBot taps each passenger where the level's own camera shows it.
// The camera presets differ from level to level, so a passenger may hide part of the one
// behind it; a tap that reaches the wrong passenger loses the level or strands the taps.
#include "config/ConfigCtrl.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipModel.h"
#include "ship/ShipSolver.h"
#include "support/ShipBot.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
class ShipBotPlayTest : public ShipScreensFixture {
protected:
    ShipBotPlayTest() : ShipScreensFixture(ShippedLevels{}) {}
};

TEST_F(ShipBotPlayTest, EveryShippedLevelIsWonThroughScreenTaps) {
    ASSERT_TRUE(ConfigCtrl::LoadShipTotalConfig());
    const int levels = static_cast<int>(ConfigCtrl::shipTotalCfg->TotalConfig.size());
    ASSERT_GT(levels, 0);
    for (int index = 0; index < levels; ++index) {
        SCOPED_TRACE(testing::Message() << "ship level " << index);
        ASSERT_NO_FATAL_FAILURE(PlayLevel(index));
        ASSERT_TRUE(ConfigCtrl::shipLevelCfg.has_value());
        const ShipBoardLayout layout = ShipBoardLayout::From(*ConfigCtrl::shipLevelCfg);
        ShipSolver solver(layout);
        const ShipSolution solution = solver.Solve(false);
        ASSERT_TRUE(solution.decided && solution.winnable) << solution.why;
        ShipBot bot(Driver());
        bot.Settle();
        // What opens over the board by itself is closed as a player would: the new kind of
        // passenger a level brings, and the offer of a ship.
        if (ShipUnlockRoleTypeView::Instance())
            ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipUnlockRoleTypeView/OpenAnim/Continue"));
        if (UiShown("Canvas/ShipBuySkinTipView"))
            ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipBuySkinTipView/OpenAnim/CloseBtn"));
        Driver().StepFrames(2);
        for (int cell : solution.taps) {
            const int x = cell % layout.width, y = cell / layout.width;
            ASSERT_TRUE(bot.TapCell(x, y)) << x << ":" << y;
        }
        EXPECT_TRUE(ShipGameLogic::gameLogic->IsWon());
    }
}
}  // namespace
