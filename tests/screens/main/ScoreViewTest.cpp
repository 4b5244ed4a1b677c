/*
 * Taps through the rating dialog on a bare Canvas and compares the stars active in the scene, the
 * dialog's own StarCount and the rating kept in PlayerInfoCtrl. Tapping a star changes the first
 * two; the kept rating changes when OkBtn confirms, while both OkBtn and CloseBtn end the winning
 * run.
 */
#include "screens/main/ScoreView.h"

#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kStars = "Canvas/ScoreView/OpenAnim/bg/Stars/StarBg";

class ScoreViewTest : public EngineFixture {
protected:
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
    // Counts active stars, not which ones they are: stars 1, 2 and 5 would also give 3. A star
    // that is not found adds 0.
    static int StarsShown() {
        int n = 0;
        for (int i = 1; i <= 5; ++i) {
            GameObject* star = GameObject::Find(kStars + std::to_string(i) + "/Star");
            n += star && star->ActiveSelf();
        }
        return n;
    }
};

// Opening records today's showing and starts at five stars; tapping star n shows stars 1..n.
TEST_F(ScoreViewTest, TappingAStarShowsThatManyStars) {
    ScoreView::OpenView();
    Driver().StepFrame();
    ASSERT_NE(ScoreView::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetTodayOpenedScoreViewStamp(), Utility::GetCurDay24TimeStamp());
    EXPECT_EQ(StarsShown(), 5);
    // Starting from five, this order goes down, down, up and down again. It ends on 2, so the
    // out-of-range click below has a visible change to make.
    for (int n : {3, 1, 5, 2}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(TapUi(Driver(), kStars + std::to_string(n)));
        EXPECT_EQ(StarsShown(), n);
        EXPECT_EQ(ScoreView::Instance()->StarCount(), n);
    }
    ScoreView::Instance()->OnClickStar(9);  // taken to the nearer end
    EXPECT_EQ(StarsShown(), 5);
}

// Confirming stores the stars, thanks the player, closes and resets the winning run;
// closing without confirming only resets the run.
TEST_F(ScoreViewTest, ConfirmStoresTheRatingAndCloseOnlyResetsTheRun) {
    const struct {
        const char* button;
        int rated;
    } cases[] = {{"OkBtn", 4}, {"CloseBtn", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this reset the CloseBtn pass would still read the 4 stored by the OkBtn pass.
        PlayerInfoCtrl::SetGameRatedStars(0);
        PlayerInfoCtrl::SetContinuousWin(7);
        ScoreView::OpenView();
        Driver().StepFrame();
        // Four differs from the five stars shown on opening, so a stored 4 can only come from this
        // tap.
        ASSERT_TRUE(TapUi(Driver(), kStars + std::string("4")));
        ASSERT_TRUE(TapUi(Driver(), std::string("Canvas/ScoreView/OpenAnim/bg/") + c.button));
        Driver().StepFrame();
        EXPECT_EQ(ScoreView::Instance(), nullptr);
        EXPECT_EQ(PlayerInfoCtrl::GetGameRatedStars(), c.rated);
        EXPECT_EQ(PlayerInfoCtrl::GetContinuousWin(), 0);
    }
}
}  // namespace
