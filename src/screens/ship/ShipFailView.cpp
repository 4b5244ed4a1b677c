#include "screens/ship/ShipFailView.h"

#include "common/GameEnums.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipViewParts.h"
#include "shell/AudioManager.h"
#include "ship/ShipGameLogic.h"

namespace {
Handle<ShipFailView>& Slot() {
    static Handle<ShipFailView> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipFailView", [] {
    Slot().Reset();
    ShipFailView::failResultIdx = 0;
});
}  // namespace

ShipFailView* ShipFailView::Instance() {
    ShipFailView* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

ShipFailView* ShipFailView::OpenView(int failResult) {
    if (failResult < 0 || failResult >= static_cast<int>(failTipKey.size())) {
        Log::Error("ShipFailView: unknown loss reason {}; shown as a stuck board", failResult);
        failResult = 0;
    }
    failResultIdx = failResult;
    ShipFailView* view = ShipViewParts::OpenOnce(Slot(), kPath);
    if (view) view->ShowReason();
    return view;
}

void ShipFailView::CloseView() {
    ShipViewParts::CloseOnce(Slot());
}

void ShipFailView::Awake() {
    Bind("OnClickTryAgain", [this] { OnClickTryAgain(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ShipFailView::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

void ShipFailView::ShowReason() {
    GameObject& o = gameObject();
    ShipViewParts::SetKeyLabel(ShipViewParts::Need(o, "OpenAnim/bg/FailTip", "ShipFailView"),
                               failTipKey[failResultIdx]);
    ShipViewParts::SetAtlasSprite(ShipViewParts::Need(o, "OpenAnim/bg/MidImg", "ShipFailView"),
                                  "shipFailImg" + std::to_string(failResultIdx));
}

void ShipFailView::OnClickTryAgain() {
    AudioManager::PlayClip(AudioType::CommonClick);
    if (ShipGameLogic* logic = ShipGameLogic::gameLogic) {
        logic->ResetFailOpend();
        logic->ClearMap();
    }
    CloseView();
}

void ShipFailView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
    PlayerInfoCtrl::NeedOpenDaily = true;
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool ShipFailView::OnBack() {
    OnClickClose();
    return true;
}
