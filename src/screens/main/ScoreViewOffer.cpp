/*
 * Decides whether to ask for a rating, and asks after a short wait. Start launches OfferLater,
 * which reads the player's record once the wait is over and puts it to ShouldOffer.
 */
#include "screens/main/ScoreViewOffer.h"

#include "common/PublicConst.h"
#include "common/Utility.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScoreView.h"

bool ScoreViewOffer::ShouldOffer(int winsInARow, int64_t lastShownDay, int64_t today,
                                 int ratedStars) {
    if (ratedStars > 0) return false;
    if (winsInARow < PublicConst::CountingWinOpenScoreView) return false;
    // A different day is enough, even an earlier one, as after the clock was set back.
    return lastShownDay != today;
}

void ScoreViewOffer::Start() {
    // A brand-new player goes straight on into the first level.
    if (PlayerInfoCtrl::curLevel() == 0) return;
    StartRoutine(OfferLater());
}

Routine ScoreViewOffer::OfferLater() {
    co_await WaitSeconds(kDelaySeconds);
    if (ShouldOffer(PlayerInfoCtrl::GetContinuousWin(),
                    PlayerInfoCtrl::GetTodayOpenedScoreViewStamp(), Utility::GetCurDay24TimeStamp(),
                    PlayerInfoCtrl::GetGameRatedStars()))
        ScoreView::OpenView();
}
