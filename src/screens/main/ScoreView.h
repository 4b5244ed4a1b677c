#pragma once
// ScoreView ("UI/Common/ScoreView"): the five-star rating dialog. It starts at five stars; a
// tap on star n shows stars 1..n. Opening it records that it was shown today; closing it
// resets the run of consecutive wins. Confirming stores the stars given, thanks the player and
// closes; a rated game is never asked again. Offered by ScoreViewOffer. The back key closes it
// without rating. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <array>

class GameObject;

class ScoreView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/ScoreView";
    static constexpr int kStars = 5;

    static void OpenView();
    static void CloseView();
    static ScoreView* Instance();
    static void Reset();

    // n in 1..5; other values are taken to the nearer end.
    void OnClickStar(int n);
    void OnClickOkBtn();
    bool OnBack() override;
    int StarCount() const { return starCount; }

    const char* TypeName() const override { return "ScoreView"; }
    void Awake() override;

private:
    std::array<Handle<GameObject>, kStars> stars;
    int starCount = kStars;
};
