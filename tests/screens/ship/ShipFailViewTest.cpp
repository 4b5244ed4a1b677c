#include "screens/ship/ShipFailView.h"

#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {

class ShipFailViewTest : public ShipScreensFixture {
protected:
    bool FailShown() {
        return Driver().StepUntil([] { return ShipFailView::Instance() != nullptr; }, 10);
    }
};

// Seven passengers of a colour no ship takes: each goes to the wait line, the seventh fills it.
ShipTestLevel FullWaitLine() {
    ShipTestLevel level;
    level.rows = {"5 5 5 5 5 5 5", ". . . . . . .", "2 . . . . . ."};
    level.ships = {{2, 1}};
    return level;
}

// A bomb with one move left behind a passenger whose leaving lights it; the next move sets it
// off.
ShipTestLevel BombBehind() {
    ShipTestLevel level;
    level.rows = {"2 2 2", ". B3 ."};
    level.ships = {{2, 3}, {3, 1}};
    return level;
}

// Play-test: a full wait line loses; the screen gives the stuck-board reason; try again puts
// the same level back on the board, the loss happens again, and close goes back to the ship
// menu of the start scene.
TEST_F(ShipFailViewTest, FullWaitLineShowsReasonRestartsAndCloses) {
    WriteLevels({FullWaitLine()});
    PlayLevel(0);
    for (int x = 0; x < 7; ++x) ASSERT_TRUE(TapRole(x, 0)) << x;
    ASSERT_TRUE(FailShown());
    EXPECT_EQ(ShipFailView::failResultIdx, 0);
    EXPECT_EQ(Sent("1030001 FailedGame"), 1);
    EXPECT_EQ(UiText("Canvas/ShipFailView/OpenAnim/bg/FailTip"),
              "No moves left! The board is stuck.");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFailView/OpenAnim/bg/TryAgain"));
    Driver().StepFrames(3);
    EXPECT_EQ(ShipFailView::Instance(), nullptr);
    for (int x = 0; x < 7; ++x) EXPECT_NE(RoleAt(x, 0), nullptr) << x;
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    for (int x = 0; x < 7; ++x) ASSERT_TRUE(TapRole(x, 0)) << x;
    ASSERT_TRUE(FailShown());
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFailView/OpenAnim/bg/Close"));
    EXPECT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 1));
    EXPECT_TRUE(PlayerInfoCtrl::NeedOpenDaily);
    // One loss, one row each time; trying again and closing send nothing.
    EXPECT_EQ(journal.sent, (std::vector<std::string>{"1030001 FailedGame", "1030001 FailedGame"}));
}

// Play-test: a bomb goes off; the screen gives the bomb reason; try again brings the bomb and
// its neighbours back.
TEST_F(ShipFailViewTest, BombShowsReasonAndRestarts) {
    WriteLevels({BombBehind()});
    PlayLevel(0);
    ASSERT_TRUE(TapRole(1, 0));
    ASSERT_TRUE(TapRole(0, 0));
    ASSERT_TRUE(FailShown());
    EXPECT_EQ(ShipFailView::failResultIdx, 1);
    EXPECT_EQ(Sent("1030001 FailedGame"), 1);
    EXPECT_EQ(UiText("Canvas/ShipFailView/OpenAnim/bg/FailTip"), "Boom! A bomb went off.");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFailView/OpenAnim/bg/TryAgain"));
    Driver().StepFrames(3);
    EXPECT_EQ(ShipFailView::Instance(), nullptr);
    EXPECT_NE(RoleAt(1, 1), nullptr);
    for (int x = 0; x < 3; ++x) EXPECT_NE(RoleAt(x, 0), nullptr) << x;
    EXPECT_FALSE(PlayerInfoCtrl::NeedOpenDaily);
}

// A reason the screen does not know is shown as a stuck board, with one error line.
TEST_F(ShipFailViewTest, UnknownReasonFallsBack) {
    WriteLevels({FullWaitLine()});
    PlayLevel(0);
    Logs().Clear();
    ASSERT_NE(ShipFailView::OpenView(7), nullptr);
    EXPECT_EQ(ShipFailView::failResultIdx, 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1);
    EXPECT_EQ(UiText("Canvas/ShipFailView/OpenAnim/bg/FailTip"),
              "No moves left! The board is stuck.");
}

}  // namespace
