/*
 * Shows the reason for a lost ship level and routes the player onwards. OpenView stores a checked
 * reason in failResultIdx, which ShowReason uses to pick both the text and the picture. Trying
 * again clears the board and stays in the scene, while closing or the back key loads the "Start"
 * scene.
 */
#include "screens/ship/ShipFailView.h"

#include "common/GameEnums.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "ship/ShipGameLogic.h"

namespace {
[[maybe_unused]] const bool joined =
    StaticState::Join("ShipFailView", [] { ShipFailView::failResultIdx = 0; });
}  // namespace

ShipFailView* ShipFailView::Instance() {
    return ScreenSlot<ShipFailView>::Get();
}

ShipFailView* ShipFailView::OpenView(int failResult) {
    if (failResult < 0 || failResult >= static_cast<int>(failTipKey.size())) {
        Log::Error("ShipFailView: unknown loss reason {}; shown as a stuck board", failResult);
        failResult = 0;
    }
    // Must be set before ShowReason, which reads it, and only after the range check, because it
    // indexes failTipKey directly.
    failResultIdx = failResult;
    ShipFailView* view = ScreenSlot<ShipFailView>::Open();
    if (view) view->ShowReason();
    return view;
}

void ShipFailView::CloseView() {
    ScreenSlot<ShipFailView>::Close();
}

void ShipFailView::Awake() {
    Bind("OnClickTryAgain", [this] { OnClickTryAgain(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ShipFailView::OnDestroy() {
    ScreenSlot<ShipFailView>::Forget(this);
}

// The index also forms the sprite name, so a new reason needs an entry in failTipKey and a sprite:
// reason 1 uses "bombExploded" and "shipFailImg1".
void ShipFailView::ShowReason() {
    GameObject& o = gameObject();
    ViewParts::SetKeyText(ViewParts(o, kPath).Find("OpenAnim/bg/FailTip"),
                          failTipKey[failResultIdx]);
    ViewParts::SetAtlasSprite(ViewParts(o, kPath).Find("OpenAnim/bg/MidImg"),
                              "shipFailImg" + std::to_string(failResultIdx));
}

void ShipFailView::OnClickTryAgain() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // Without a running game logic the button just closes the view.
    if (ShipGameLogic* logic = ShipGameLogic::gameLogic) {
        logic->ResetFailOpend();
        logic->ClearMap();
    }
    CloseView();
}

void ShipFailView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
    // Set before the scene load so that the flag is already there when "Start" comes up.
    PlayerInfoCtrl::NeedOpenDaily = true;
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool ShipFailView::OnBack() {
    OnClickClose();
    return true;
}
