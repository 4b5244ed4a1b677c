/*
 * Runs the loss panel as a small state machine. Awake fetches the template's parts and hides those
 * the give-up steps reveal later, and Start fills in the price and the coin balance and picks the
 * tip. From there the player either goes through KeepPlaying, which resumes the board and closes
 * the panel, or taps through OnClickGiveUp, where closeClickCount remembers the step reached. The
 * board is looked up again at each use and may be absent, so each path has a fallback for that.
 */
#include "screens/main/FailView.h"

#include "bridge/GameSdk.h"
#include "bus/GameLogic.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/GameScreenRules.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/TopLayerView.h"

using Slot = ScreenSlot<FailView>;

FailView::FailView() {
    Bind("OnClickKeepPlayingWithCoin", [this] { OnClickKeepPlayingWithCoin(); });
    Bind("OnClickKeepPlayingWithVideo", [this] { OnClickKeepPlayingWithVideo(); });
    Bind("OnClickGiveUp", [this] { OnClickGiveUp(); });
}

void FailView::OpenView() {
    Slot::Open();
}
void FailView::CloseView() {
    Slot::Close();
}
FailView* FailView::Instance() {
    return Slot::Get();
}

void FailView::Awake() {
    Slot::Set(this);
    ViewParts parts(gameObject(), kPath);
    bg = parts.Find("OpenAnim/bg");
    midTitle = parts.Find("OpenAnim/bg/Midbg/MidTitle");
    waitPosOpen = parts.Find("OpenAnim/bg/Midbg/WaitPosOpen");
    resetPassenger = parts.Find("OpenAnim/bg/Midbg/ResetPassenger");
    levelProg = parts.Find("OpenAnim/bg/Midbg/LevelProg");
    levelProgMask = parts.Find("OpenAnim/bg/Midbg/LevelProg/Mask");
    rateTxt = parts.Find("OpenAnim/bg/Midbg/LevelProg/RateTxt");
    cupImg = parts.Find("OpenAnim/bg/Midbg/CupImg");
    cupCount = parts.Find("OpenAnim/bg/Midbg/CupImg/CupCount");
    costText = parts.Find("OpenAnim/bg/LeftBtn/CoinText");
    coinCount = parts.Find("OpenAnim/CoinInfo/CoinCount");
    ViewParts::Show(levelProg.Get(), false);
    ViewParts::Show(cupImg.Get(), false);
    ViewParts::Show(resetPassenger.Get(), false);
}

void FailView::Start() {
    // Kept for the whole life of the panel: the give-up steps use it for the picture path and for
    // the fail event.
    curLevel = PlayerInfoCtrl::curLevel();
    ViewParts::SetText(costText.Get(), std::to_string(CostCoinCount));
    ViewParts::SetText(coinCount.Get(), Utility::ChangeCountNum(PlayerInfoCtrl::GetCoinCount()));
    ViewParts::SetAnchored(bg.Get(), {0, 100});
    GameLogic* logic = GameLogic::Instance();
    // With no board, or when HasUnlockWaitPos is false, the panel swaps the waiting-slot part for
    // the passenger one and changes the tip to match.
    if (!logic || !logic->HasUnlockWaitPos()) {
        ViewParts::Show(waitPosOpen.Get(), false);
        ViewParts::Show(resetPassenger.Get(), true);
        ViewParts::SetKeyText(midTitle.Get(), "failTipSortPassengers");
    }
}

void FailView::OnDestroy() {
    Slot::Forget(this);
}

void FailView::OnClickKeepPlayingWithCoin() {
    const int coins = PlayerInfoCtrl::GetCoinCount();
    // The price itself is enough: 900 coins pass and leave 0, while 899 show the notice and leave
    // both the balance and the panel as they were.
    if (coins < CostCoinCount) {
        TopLayerView::FloatingText("notEnoughScore");
        return;
    }
    PlayerInfoCtrl::SaveCoinCount(coins - CostCoinCount);
    KeepPlaying();
}

void FailView::OnClickKeepPlayingWithVideo() {
    KeepPlaying();
}

void FailView::KeepPlaying() {
    if (GameLogic* logic = GameLogic::Instance()) logic->KeepPlaying();
    Zintra::GameSdk::BehaviourTriggerParam(
        Zintra::SdkEvent::itemtimes, {std::to_string(PlayerInfoCtrl::AddAndGetItemUseItems())});
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::RelifeGame));
    CloseView();
}

// Each call advances one step: 0 shows the progress, 1 shows the cups, 2 leaves. The first two
// steps return early, so the code at the end runs once the steps are used up.
void FailView::OnClickGiveUp() {
    ViewParts::Show(waitPosOpen.Get(), false);
    ViewParts::Show(resetPassenger.Get(), false);
    GameLogic* logic = GameLogic::Instance();
    if (closeClickCount == 0) {
        const float rate = logic ? logic->GetLevelCompleteRate() : 0.0f;
        ViewParts::SetKeyText(midTitle.Get(), "failTipLoseCar");
        ViewParts::Show(levelProg.Get(), true);
        const std::string picture = "CollectIconImg/" + std::to_string(curLevel);
        ViewParts::SetPicture(levelProg.Get(), picture, true);
        ViewParts::SetPicture(levelProgMask.Get(), picture, true);
        // The mask covers the part not yet reached, hence the inverse: a rate of 0.4 fills 0.6 of
        // the mask while the text reads 40%.
        ViewParts::SetFill(levelProgMask.Get(), 1.0f - rate);
        ViewParts::SetText(rateTxt.Get(),
                           std::to_string(GameScreenRules::GiveUpPercent(rate)) + "%");
        closeClickCount = 1;
        return;
    }
    if (closeClickCount == 1) {
        ViewParts::Show(levelProg.Get(), false);
        const int cups = logic ? logic->CollectFlagCount() : 0;
        // Set before the cup check so that the next tap leaves. With no cups there is no return,
        // and this same tap falls through to the closing code, so the player never sees an empty
        // step.
        closeClickCount = 2;
        if (cups > 0) {
            ViewParts::SetKeyText(midTitle.Get(), "failTipLoseCup");
            ViewParts::SetText(cupCount.Get(), "+" + std::to_string(cups));
            ViewParts::Show(cupImg.Get(), true);
            return;
        }
        ViewParts::Show(cupImg.Get(), false);
    }
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
    // The winning run is reset only here, on the final step; tapping through the earlier steps and
    // then choosing to keep playing leaves it intact.
    PlayerInfoCtrl::SetContinuousWin(0);
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::MainGameLevelFail(curLevel));
    FailConfirmView::OpenView();
}

bool FailView::OnBack() {
    OnClickGiveUp();
    return true;
}
