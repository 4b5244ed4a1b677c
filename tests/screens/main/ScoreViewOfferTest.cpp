#include "screens/main/ScoreViewOffer.h"

#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScoreView.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
// The rating dialog is offered after five wins in a row, once a day, and never once rated.
TEST(ScoreViewOfferRule, FiveWinsInARowOnceADayUntilRated) {
    const int64_t today = 20000, yesterday = 19999;
    const struct {
        int wins;
        int64_t lastShown;
        int rated;
        bool offered;
    } cases[] = {
        {5, 0, 0, true},      {4, 0, 0, false}, {12, yesterday, 0, true},
        {5, today, 0, false}, {5, 0, 3, false}, {0, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreViewOffer::ShouldOffer(c.wins, c.lastShown, today, c.rated), c.offered)
            << c.wins << " wins, last shown " << c.lastShown << ", rated " << c.rated;
    }
}

class ScoreViewOfferTest : public EngineFixture {};

// On the start screen a returning player with five wins in a row sees the dialog once; the
// next visit the same day does not show it again.
TEST_F(ScoreViewOfferTest, TheStartSceneOffersItOncePerDay) {
    PlayerInfoCtrl::SaveLevel(6);
    PlayerInfoCtrl::SetContinuousWin(5);
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepSeconds(0.3);
    EXPECT_EQ(ScoreView::Instance(), nullptr);  // the start screen shows first
    Driver().StepSeconds(0.5);
    ASSERT_NE(ScoreView::Instance(), nullptr);
    ScoreView::CloseView();

    PlayerInfoCtrl::SetContinuousWin(5);
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepSeconds(1.0);
    EXPECT_EQ(ScoreView::Instance(), nullptr);
}
}  // namespace
