/*
 * Runs the leave-the-level dialog through its ScreenSlot: Awake puts the view into the slot and
 * OnDestroy has the slot forget it. The two buttons are bound in the constructor, and both close
 * the dialog.
 */
#include "screens/main/ReturnConfirmView.h"

#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/ViewManager.h"

using Slot = ScreenSlot<ReturnConfirmView>;

ReturnConfirmView::ReturnConfirmView() {
    Bind("OnClickClose", [this] { OnClickClose(); });
    Bind("OnClickGiveUp", [this] { OnClickGiveUp(); });
}

void ReturnConfirmView::OpenView() {
    Slot::Open();
}
void ReturnConfirmView::CloseView() {
    Slot::Close();
}
ReturnConfirmView* ReturnConfirmView::Instance() {
    return Slot::Get();
}

void ReturnConfirmView::Awake() {
    Slot::Set(this);
}

void ReturnConfirmView::OnDestroy() {
    Slot::Forget(this);
}

void ReturnConfirmView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

void ReturnConfirmView::OnClickGiveUp() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // The streak ends here, before the scene changes, so the "Start" scene already finds it at 0.
    PlayerInfoCtrl::SetContinuousWin(0);
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool ReturnConfirmView::OnBack() {
    // The back key means staying in the level, exactly like the close button, click sound
    // included.
    OnClickClose();
    return true;
}
