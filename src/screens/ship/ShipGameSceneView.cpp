/*
 * Runs the in-game screen of a ship level, with ScreenSlot holding the one open instance. Awake
 * looks up the parts and binds the buttons, and Refresh then decides whether the first-time guide
 * shows. Later ShowLevelTip turns the level's record into a tip type, which sets the icon on the
 * tips button and decides which tip a tap on it opens. OpenView does not set the tip, because the
 * level's record has to be read first.
 */
#include "screens/ship/ShipGameSceneView.h"

#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/SettingView.h"
#include "screens/main/ViewParts.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipTipsView.h"
#include "shell/AudioManager.h"

#include <charconv>

namespace {

// Tip types run from 0 to 6. The same bound checks the level record and sets how many numbered tip
// buttons Awake binds.
constexpr int kTipTypes = 7;

// The tip the level record names ("tipStr" holds the tip type); 0, the plain tap, otherwise.
int LevelTipType() {
    auto record = ConfigCtrl::GetShipLevelData(PlayerInfoCtrl::shipCurLevel());
    // No record or an empty tip gives 0 without a log line; only text that cannot be used is
    // reported.
    if (!record || record->tipStr.empty()) return 0;
    int type = 0;
    const std::string& s = record->tipStr;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), type);
    // A tip of "x" fails in from_chars, while "7" parses and is then turned away by the range
    // check.
    if (err != std::errc() || type < 0 || type >= kTipTypes) {
        Log::Warning("ShipGameSceneView: ship level {} has tip \"{}\"; the plain tip is shown",
                     PlayerInfoCtrl::shipCurLevel(), s);
        return 0;
    }
    return type;
}
}  // namespace

ShipGameSceneView* ShipGameSceneView::Instance() {
    return ScreenSlot<ShipGameSceneView>::Get();
}

ShipGameSceneView* ShipGameSceneView::OpenView() {
    if (ShipGameSceneView* open = Instance()) {
        open->Refresh();
        return open;
    }
    ShipGameSceneView* view = ScreenSlot<ShipGameSceneView>::Open();
    if (view) view->Refresh();
    return view;
}

void ShipGameSceneView::CloseView() {
    ScreenSlot<ShipGameSceneView>::Close();
}

void ShipGameSceneView::Awake() {
    GameObject& o = gameObject();
    guide = ViewParts(o, kPath).Find("Top/Guide");
    guideTip = ViewParts(o, kPath).Find("Top/GuideTip");
    sceneTip = ViewParts(o, kPath).Find("Bottom/SceneTip");
    tipBtn = ViewParts(o, kPath).Find("Top/TipBtn");
    // tipType is read at the tap, not at binding, so the tip set later by ShowLevelTip is the one
    // that opens.
    Bind("OnClickTipBtn", [this] { OnClickTipBtn(tipType); });
    for (int t = 0; t < kTipTypes; ++t)
        Bind("OnClickTipBtn" + std::to_string(t), [this, t] { OnClickTipBtn(t); });
    Bind("OnClickSettingBtn", [this] { OnClickSettingBtn(); });
    Bind("OnClickReturnBtn", [this] { OnClickReturnBtn(); });
}

void ShipGameSceneView::OnDestroy() {
    ScreenSlot<ShipGameSceneView>::Forget(this);
}

void ShipGameSceneView::ShowLevelTip() {
    tipType = LevelTipType();
    if (GameObject* icon = tipBtn ? tipBtn->FindChild("Icon") : nullptr)
        ViewParts::SetAtlasSprite(icon, "roleType" + std::to_string(tipType));
}

void ShipGameSceneView::Refresh() {
    // Asking records the guide as shown, so it appears on the first ship level only.
    const bool firstTime = !PlayerInfoCtrl::HasShowedShipTipGuide();
    ViewParts::Show(guide.Get(), firstTime);
    ViewParts::Show(guideTip.Get(), firstTime);
    ViewParts::Show(sceneTip.Get(), false);
}

bool ShipGameSceneView::GuideShown() const {
    return ViewParts::Shown(guide.Get());
}

// Opening any tip also dismisses the guide, which has done its work once the player has found the
// button.
void ShipGameSceneView::OnClickTipBtn(int type) {
    AudioManager::PlayClip(AudioType::CommonClick);
    ShipTipsView::OpenView(type);
    ViewParts::Show(guide.Get(), false);
    ViewParts::Show(guideTip.Get(), false);
}

void ShipGameSceneView::OnClickSettingBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    SettingView::OpenView();
}

void ShipGameSceneView::OnClickReturnBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    ShipReturnConfirmView::OpenView();
}

// Back asks the same question as the return button, without the click sound.
bool ShipGameSceneView::OnBack() {
    ShipReturnConfirmView::OpenView();
    return true;
}
