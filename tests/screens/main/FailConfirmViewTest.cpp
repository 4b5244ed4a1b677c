/*
 * Plays a level to a real loss, backs out of the loss screen into the confirmation, then taps each
 * of its buttons and checks the level state, scene and saved level.
 */
#include "screens/main/FailConfirmView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FailView.h"

#include <gtest/gtest.h>

namespace {
class FailConfirmViewTest : public GameScreensFixture {
protected:
    // Sends pieces in index order until the loss is pending, at most eight, then waits up to three
    // seconds for the loss screen, which opens later.
    void Lose() {
        GameLogic& logic = StartLevel(kRowLevel);
        for (int piece = 0; piece < 8 && !logic.FailPending(); ++piece) SendBus(piece);
        ASSERT_TRUE(StepUntil([] { return FailView::Instance() != nullptr; }, 3));
        Driver().StepFrame();
    }
};

// The confirmation: try again restarts the level on the same scene; the close goes back.
TEST_F(FailConfirmViewTest, ConfirmationRestartsOrLeaves) {
    Lose();
    // One back is not enough: the confirmation is up only after the second.
    FailView::Instance()->OnBack();
    FailView::Instance()->OnBack();
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/FailConfirmView/Panel/LeftBtn"));
    Driver().StepFrame();
    EXPECT_EQ(FailConfirmView::Instance(), nullptr);
    GameLogic& logic = Logic();
    EXPECT_FALSE(logic.FailPending());
    EXPECT_EQ(logic.GetLevelCompleteRate(), 0.0f);
    // Opened directly, as the restarted level has no loss pending to lead here.
    FailConfirmView::OpenView();
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/FailConfirmView/Panel/RightBtn"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 1));
    // Leaving must not advance the saved level.
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), kRowLevel);
}
}  // namespace
