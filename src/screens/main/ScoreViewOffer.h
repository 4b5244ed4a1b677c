#pragma once
// ScoreViewOffer: on the "Start" scene, offers the rating dialog to a returning player after
// CountingWinOpenScoreView wins in a row, at most once a calendar day, and never again once
// the game was rated. It waits a moment so the start screen shows first. Main thread only.
#include "platform/core/Component.h"

#include <cstdint>

class ScoreViewOffer : public Component {
public:
    static constexpr double kDelaySeconds = 0.6;

    // The rule alone: wins in a row, the day the dialog was last shown (0: never), today,
    // the stars already given (0: not rated).
    static bool ShouldOffer(int winsInARow, int64_t lastShownDay, int64_t today, int ratedStars);

    const char* TypeName() const override { return "ScoreViewOffer"; }
    void Start() override;

private:
    Routine OfferLater();
};
