/*
 * Offers two ways on from a level: trying again clears the map through GameLogic and stays in the
 * scene, while closing loads the Start scene. ScreenSlot keeps the open instance, set in Awake and
 * forgotten in OnDestroy.
 */
#include "screens/main/FailConfirmView.h"

#include "bus/GameLogic.h"
#include "platform/core/Scene.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/ViewManager.h"

using Slot = ScreenSlot<FailConfirmView>;

FailConfirmView::FailConfirmView() {
    Bind("OnClickTryAgain", [this] { OnClickTryAgain(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void FailConfirmView::OpenView() {
    Slot::Open();
}
void FailConfirmView::CloseView() {
    Slot::Close();
}
FailConfirmView* FailConfirmView::Instance() {
    return Slot::Get();
}

void FailConfirmView::Awake() {
    Slot::Set(this);
}

void FailConfirmView::OnDestroy() {
    Slot::Forget(this);
}

void FailConfirmView::OnClickTryAgain() {
    // Without a GameLogic the map step is skipped and the view still closes.
    if (GameLogic* logic = GameLogic::Instance()) logic->ClearMap();
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

void FailConfirmView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool FailConfirmView::OnBack() {
    // Back acts as the close button, so it also leaves the level.
    OnClickClose();
    return true;
}
