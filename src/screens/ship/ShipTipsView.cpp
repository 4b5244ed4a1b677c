#include "screens/ship/ShipTipsView.h"

#include "common/GameEnums.h"
#include "platform/core/StaticState.h"
#include "screens/ship/ShipViewParts.h"
#include "shell/AudioManager.h"

namespace {
Handle<ShipTipsView>& Slot() {
    static Handle<ShipTipsView> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipTipsView", [] {
    Slot().Reset();
    ShipTipsView::canClose = false;
});
}  // namespace

ShipTipsView* ShipTipsView::Instance() {
    ShipTipsView* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

ShipTipsView* ShipTipsView::OpenView(int tipType) {
    ShipTipsView* view = ShipViewParts::OpenOnce(Slot(), kPath);
    if (view) view->SetTip(tipType);
    return view;
}

void ShipTipsView::CloseView() {
    if (!canClose || !Instance()) return;
    canClose = false;
    ShipViewParts::CloseOnce(Slot());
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
    if (Slot().Get() == this) {
        Slot().Reset();
        canClose = false;
    }
}

void ShipTipsView::SetTip(int type) {
    tipType = type;
    GameObject& o = gameObject();
    ShipViewParts::SetKeyLabel(ShipViewParts::Need(o, "OpenAnim/Text", "ShipTipsView"),
                               "tipsViewTip" + std::to_string(type));
    ShipViewParts::SetPathSprite(ShipViewParts::Need(o, "OpenAnim/Img", "ShipTipsView"),
                                 "SceneTip/TipImg" + std::to_string(type), true);
}

Routine ShipTipsView::AllowCloseLater() {
    co_await WaitSeconds(kCloseAfterSeconds);
    canClose = true;
}

bool ShipTipsView::OnBack() {
    CloseView();
    return true;
}
