/*
 * Asks the player whether to leave a ship level, in the one instance that ScreenSlot holds. Either
 * answer closes the question; giving up also clears the view manager and loads the "Start" scene.
 * The back key counts as the harmless answer, keep playing.
 */
#include "screens/ship/ShipReturnConfirmView.h"

#include "common/GameEnums.h"
#include "platform/core/Scene.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

ShipReturnConfirmView* ShipReturnConfirmView::Instance() {
    return ScreenSlot<ShipReturnConfirmView>::Get();
}

ShipReturnConfirmView* ShipReturnConfirmView::OpenView() {
    return ScreenSlot<ShipReturnConfirmView>::Open();
}

void ShipReturnConfirmView::CloseView() {
    ScreenSlot<ShipReturnConfirmView>::Close();
}

void ShipReturnConfirmView::Awake() {
    Bind("OnClickKeepPlaying", [this] { OnClickKeepPlaying(); });
    Bind("OnClickGiveUp", [this] { OnClickGiveUp(); });
}

void ShipReturnConfirmView::OnDestroy() {
    ScreenSlot<ShipReturnConfirmView>::Forget(this);
}

void ShipReturnConfirmView::OnClickKeepPlaying() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

void ShipReturnConfirmView::OnClickGiveUp() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // The view leaves through its slot first, while the scene and the view manager's records are
    // still in place.
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool ShipReturnConfirmView::OnBack() {
    OnClickKeepPlaying();
    return true;
}
