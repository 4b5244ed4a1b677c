/*
 * Lets the player pick a number of stars and stores it on confirmation. Awake wires each star
 * frame to OnClickStar, which sets starCount and lights the stars to match; OnClickOkBtn saves
 * that count. The buttons and the back key all leave through CloseView, so the winning streak
 * restarts with or without a rating.
 */
#include "screens/main/ScoreView.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/TopLayerView.h"

#include <algorithm>
#include <string>

namespace {
[[maybe_unused]] const bool joined = StaticState::Join("ScoreView", &ScoreView::Reset);

constexpr const char* kThanksKey = "rateThanks";
}  // namespace

void ScoreView::OpenView() {
    if (ScreenSlot<ScoreView>::Get()) return;
    // The day is marked only when the screen really opened, so a failed attempt does not use up
    // the day's offer.
    if (ScreenSlot<ScoreView>::Open()) PlayerInfoCtrl::SetTodayHasOpenedScoreView();
}

void ScoreView::CloseView() {
    if (ScreenSlot<ScoreView>::Close()) PlayerInfoCtrl::SetContinuousWin(0);
}

ScoreView* ScoreView::Instance() {
    return ScreenSlot<ScoreView>::Get();
}

void ScoreView::Reset() {
    ScreenSlot<ScoreView>::Reset();
}

void ScoreView::Awake() {
    GameObject& o = gameObject();
    for (int n = 1; n <= kStars; ++n) {
        const std::string bg = "OpenAnim/bg/Stars/StarBg" + std::to_string(n);
        // Stars are numbered from 1 but stored from 0: "StarBg1/Star" goes to stars[0].
        stars[static_cast<size_t>(n - 1)] = o.FindChild(bg + "/Star");
        if (!stars[static_cast<size_t>(n - 1)])
            Log::Warning("ScoreView: {} has no {}/Star", kPath, bg);
        // The whole star, frame and all, takes the tap.
        if (GameObject* frame = o.FindChild(bg)) {
            if (auto* button = frame->GetComponent<Button>())
                button->onClick.AddListener([this, n] { OnClickStar(n); });
        }
    }
    Bind("OnClickOkBtn", [this] { OnClickOkBtn(); });
    Bind("OnClickClose", [] { CloseView(); });
}

void ScoreView::OnClickStar(int n) {
    starCount = std::clamp(n, 1, kStars);
    for (int i = 0; i < kStars; ++i) {
        // After a tap on star 3, indexes 0 to 2 are on and 3 and 4 are off.
        if (GameObject* star = stars[static_cast<size_t>(i)].Get()) star->SetActive(i < starCount);
    }
    AudioManager::PlayClip(AudioType::CommonClick);
}

void ScoreView::OnClickOkBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // Confirming without tapping a star stores the starting value, 5.
    PlayerInfoCtrl::SetGameRatedStars(starCount);
    TopLayerView::FloatingText(kThanksKey);
    CloseView();
}

bool ScoreView::OnBack() {
    CloseView();
    return true;
}
