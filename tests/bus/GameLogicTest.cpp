#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "shell/PublicConst.h"

namespace {
class GameLogicTest : public BusPlayFixture {};

// Board set-up: every piece and passenger exists, the queue stands in its places, 18 shown.
TEST_F(GameLogicTest, BuildsBoardAndQueue) {
    GameLogic& logic = StartLevel(kRow);
    EXPECT_EQ(logic.BusExList.size(), 10u);
    ASSERT_EQ(logic.passengerExList.size(), 30u);
    EXPECT_EQ(screens.gameViews, 1);
    const glm::vec3 board = logic.LineBoardPos();
    EXPECT_NEAR(Passenger(0)->transform().Position().x, board.x, 1e-4);
    EXPECT_NEAR(Passenger(0)->transform().Position().z, board.z, 1e-4);
    EXPECT_NEAR(Passenger(5)->transform().Position().x, board.x + 5, 1e-4);
    EXPECT_NEAR(Passenger(14)->transform().Position().z, logic.LineCornerPos().z + 2, 1e-4);
    EXPECT_TRUE(Passenger(17)->FigureVisible());
    EXPECT_FALSE(Passenger(18)->FigureVisible());
    EXPECT_EQ(logic.shownDigits[0], "0");
    EXPECT_EQ(logic.shownDigits[1], "3");
}
}  // namespace
