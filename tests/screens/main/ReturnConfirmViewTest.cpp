/*
 * Asks the leave-the-level question twice within one running level and dismisses it by a different
 * route each time, checking that the "Game" scene stays active.
 */
#include "screens/main/ReturnConfirmView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/GameSceneView.h"

#include <gtest/gtest.h>

namespace {
const std::string kPanel = "Canvas/ReturnConfirmView/Panel/";

class ReturnConfirmViewTest : public GameScreensFixture {};

// Staying (the button or the back key) closes the question and the level goes on.
TEST_F(ReturnConfirmViewTest, StayingKeepsTheLevel) {
    StartLevel(kBenchLevel);
    // Both passes share one level, so the second also shows that the question can be asked again
    // after it was closed.
    for (bool byKey : {false, true}) {
        GameSceneView::Instance()->OnBack();
        Driver().StepFrame();
        ASSERT_NE(ReturnConfirmView::Instance(), nullptr);
        if (byKey)
            EXPECT_TRUE(ReturnConfirmView::Instance()->OnBack());
        else
            ASSERT_TRUE(Tap(kPanel + "LeftBtn"));
        Driver().StepFrame();
        EXPECT_EQ(ReturnConfirmView::Instance(), nullptr);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    }
    // Counts just the warnings that match this view's path, so unrelated ones do not matter.
    EXPECT_EQ(Logs().Count(LogLevel::Warning, ReturnConfirmView::kPath), 0);
}
}  // namespace
