/*
 * Reads a passenger kind from the current ship level's record and presents it when the player has
 * not met it yet. OpenIfNew fetches the record and has RoleTypeOf parse it, then OpenView opens
 * the screen and passes the kind to ShowRole. The continue button and the back key leave by the
 * same path.
 */
#include "screens/ship/ShipUnlockRoleTypeView.h"

#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

#include <charconv>

namespace {

constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;
}  // namespace

// Without a ':' the whole string is the field. "3:5" gives 3, "7:1" gives 0 silently, and "x:1"
// gives 0 with a log line.
int ShipUnlockRoleTypeView::RoleTypeOf(const std::string& pieceInfo) {
    const std::string first = pieceInfo.substr(0, pieceInfo.find(':'));
    if (first.empty()) return 0;
    int p = 0;
    auto [end, err] = std::from_chars(first.data(), first.data() + first.size(), p);
    // from_chars stops at the first non-digit without an error, so only the end test rejects "3a";
    // err covers text with no leading number and values too large for int.
    if (err != std::errc() || end != first.data() + first.size()) {
        Log::Error("ShipUnlockRoleTypeView: pieceInfo \"{}\" names no passenger kind", pieceInfo);
        return 0;
    }
    return p >= kFirstKind && p <= kLastKind ? p : 0;
}

ShipUnlockRoleTypeView* ShipUnlockRoleTypeView::Instance() {
    return ScreenSlot<ShipUnlockRoleTypeView>::Get();
}

// Null means no record, no kind to present, a kind already met, or a screen that did not open.
ShipUnlockRoleTypeView* ShipUnlockRoleTypeView::OpenIfNew() {
    auto record = ConfigCtrl::GetShipLevelData(PlayerInfoCtrl::shipCurLevel());
    if (!record) return nullptr;
    const int kind = RoleTypeOf(record->pieceInfo);
    if (kind == 0 || PlayerInfoCtrl::HasMetShipRoleType(kind)) return nullptr;
    return OpenView(kind);
}

ShipUnlockRoleTypeView* ShipUnlockRoleTypeView::OpenView(int type) {
    ShipUnlockRoleTypeView* view = ScreenSlot<ShipUnlockRoleTypeView>::Open();
    if (view) view->ShowRole(type);
    return view;
}

void ShipUnlockRoleTypeView::CloseView() {
    ScreenSlot<ShipUnlockRoleTypeView>::Close();
}

void ShipUnlockRoleTypeView::Awake() {
    Bind("OnClickContinue", [this] { OnClickContinue(); });
}

void ShipUnlockRoleTypeView::OnDestroy() {
    ScreenSlot<ShipUnlockRoleTypeView>::Forget(this);
}

// One string serves as both sprite name and text key: kind 2 uses "roleType2" for each.
void ShipUnlockRoleTypeView::ShowRole(int type) {
    roleType = type;
    GameObject& o = gameObject();
    const std::string name = "roleType" + std::to_string(type);
    ViewParts::SetAtlasSprite(ViewParts(o, kPath).Find("OpenAnim/PieceBg/pieceImg"), name);
    ViewParts::SetKeyText(ViewParts(o, kPath).Find("OpenAnim/NameBg/RoleName"), name);
}

void ShipUnlockRoleTypeView::OnClickContinue() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool ShipUnlockRoleTypeView::OnBack() {
    OnClickContinue();
    return true;
}
