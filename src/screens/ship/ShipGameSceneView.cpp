#include "screens/ship/ShipGameSceneView.h"

#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/SettingView.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipViewParts.h"
#include "shell/AudioManager.h"

#include <charconv>

namespace {
Handle<ShipGameSceneView>& Slot() {
    static Handle<ShipGameSceneView> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipGameSceneView", [] { Slot().Reset(); });

constexpr int kTipTypes = 7;

// The tip the level record names ("tipStr" holds the tip type); 0, the plain tap, otherwise.
int LevelTipType() {
    auto record = ConfigCtrl::GetShipLevelData(PlayerInfoCtrl::shipCurLevel());
    if (!record || record->tipStr.empty()) return 0;
    int type = 0;
    const std::string& s = record->tipStr;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), type);
    if (err != std::errc() || type < 0 || type >= kTipTypes) {
        Log::Warning("ShipGameSceneView: ship level {} has tip \"{}\"; the plain tip is shown",
                     PlayerInfoCtrl::shipCurLevel(), s);
        return 0;
    }
    return type;
}
}  // namespace

ShipGameSceneView* ShipGameSceneView::Instance() {
    ShipGameSceneView* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

ShipGameSceneView* ShipGameSceneView::OpenView() {
    if (ShipGameSceneView* open = Instance()) {
        open->Refresh();
        return open;
    }
    ShipGameSceneView* view = ShipViewParts::OpenOnce(Slot(), kPath);
    if (view) view->Refresh();
    return view;
}

void ShipGameSceneView::CloseView() {
    ShipViewParts::CloseOnce(Slot());
}

void ShipGameSceneView::Awake() {
    GameObject& o = gameObject();
    guide = ShipViewParts::Need(o, "Top/Guide", "ShipGameSceneView");
    guideTip = ShipViewParts::Need(o, "Top/GuideTip", "ShipGameSceneView");
    sceneTip = ShipViewParts::Need(o, "Bottom/SceneTip", "ShipGameSceneView");
    tipBtn = ShipViewParts::Need(o, "Top/TipBtn", "ShipGameSceneView");
    Bind("OnClickTipBtn", [this] { OnClickTipBtn(tipType); });
    for (int t = 0; t < kTipTypes; ++t)
        Bind("OnClickTipBtn" + std::to_string(t), [this, t] { OnClickTipBtn(t); });
    Bind("OnClickSettingBtn", [this] { OnClickSettingBtn(); });
    Bind("OnClickReturnBtn", [this] { OnClickReturnBtn(); });
}

void ShipGameSceneView::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

void ShipGameSceneView::ShowLevelTip() {
    tipType = LevelTipType();
    if (GameObject* icon = tipBtn ? tipBtn->FindChild("Icon") : nullptr)
        ShipViewParts::SetAtlasSprite(icon, "roleType" + std::to_string(tipType));
}

void ShipGameSceneView::Refresh() {
    // Asking records the guide as shown, so it appears on the first ship level only.
    const bool firstTime = !PlayerInfoCtrl::HasShowedShipTipGuide();
    ShipViewParts::Show(guide.Get(), firstTime);
    ShipViewParts::Show(guideTip.Get(), firstTime);
    ShipViewParts::Show(sceneTip.Get(), false);
}

bool ShipGameSceneView::GuideShown() const {
    return ShipViewParts::Shown(guide.Get());
}

void ShipGameSceneView::OnClickTipBtn(int type) {
    AudioManager::PlayClip(AudioType::CommonClick);
    ShipTipsView::OpenView(type);
    ShipViewParts::Show(guide.Get(), false);
    ShipViewParts::Show(guideTip.Get(), false);
}

void ShipGameSceneView::OnClickSettingBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    SettingView::OpenView();
}

void ShipGameSceneView::OnClickReturnBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    ShipReturnConfirmView::OpenView();
}

bool ShipGameSceneView::OnBack() {
    ShipReturnConfirmView::OpenView();
    return true;
}
