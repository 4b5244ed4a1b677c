#include "screens/ship/ShipReturnConfirmView.h"

#include "common/GameEnums.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "screens/ship/ShipViewParts.h"
#include "shell/AudioManager.h"

namespace {
Handle<ShipReturnConfirmView>& Slot() {
    static Handle<ShipReturnConfirmView> slot;
    return slot;
}
[[maybe_unused]] const bool joined =
    StaticState::Join("ShipReturnConfirmView", [] { Slot().Reset(); });
}  // namespace

ShipReturnConfirmView* ShipReturnConfirmView::Instance() {
    ShipReturnConfirmView* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

ShipReturnConfirmView* ShipReturnConfirmView::OpenView() {
    return ShipViewParts::OpenOnce(Slot(), kPath);
}

void ShipReturnConfirmView::CloseView() {
    ShipViewParts::CloseOnce(Slot());
}

void ShipReturnConfirmView::Awake() {
    Bind("OnClickKeepPlaying", [this] { OnClickKeepPlaying(); });
    Bind("OnClickGiveUp", [this] { OnClickGiveUp(); });
}

void ShipReturnConfirmView::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

void ShipReturnConfirmView::OnClickKeepPlaying() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

void ShipReturnConfirmView::OnClickGiveUp() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool ShipReturnConfirmView::OnBack() {
    OnClickKeepPlaying();
    return true;
}
