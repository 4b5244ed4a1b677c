/*
 * Shows a tip and keeps it open for its first second. Awake clears the static canClose and starts
 * a routine that sets it later; the close button and the back key both end in CloseView, which
 * does nothing until then.
 */
#include "screens/ship/ShipTipsView.h"

#include "common/GameEnums.h"
#include "platform/core/StaticState.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

namespace {
[[maybe_unused]] const bool joined =
    StaticState::Join("ShipTipsView", [] { ShipTipsView::canClose = false; });
}  // namespace

ShipTipsView* ShipTipsView::Instance() {
    return ScreenSlot<ShipTipsView>::Get();
}

ShipTipsView* ShipTipsView::OpenView(int tipType) {
    ShipTipsView* view = ScreenSlot<ShipTipsView>::Open();
    if (view) view->SetTip(tipType);
    return view;
}

// The flag is cleared before the slot is closed, so a second call, such as another tap during the
// closing, stops at the test.
void ShipTipsView::CloseView() {
    if (!canClose || !Instance()) return;
    canClose = false;
    ScreenSlot<ShipTipsView>::Close();
}

void ShipTipsView::Awake() {
    canClose = false;
    Bind("OnClickClose", [] {
        AudioManager::PlayClip(AudioType::CommonClick);
        CloseView();
    });
    StartRoutine(AllowCloseLater());
}

void ShipTipsView::OnDestroy() {
    ScreenSlot<ShipTipsView>::Forget(this);
    canClose = false;
}

// Type 3 gives the text key "tipsViewTip3" and the picture "SceneTip/TipImg3".
void ShipTipsView::SetTip(int type) {
    tipType = type;
    GameObject& o = gameObject();
    ViewParts::SetKeyText(ViewParts(o, kPath).Find("OpenAnim/Text"),
                          "tipsViewTip" + std::to_string(type));
    ViewParts::SetPicture(ViewParts(o, kPath).Find("OpenAnim/Img"),
                          "SceneTip/TipImg" + std::to_string(type), true);
}

Routine ShipTipsView::AllowCloseLater() {
    co_await WaitSeconds(kCloseAfterSeconds);
    canClose = true;
}

// Answers true even during the locked second, when CloseView has left the tip open.
bool ShipTipsView::OnBack() {
    CloseView();
    return true;
}
