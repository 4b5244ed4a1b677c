/*
 * Drives the booster bar, level picture and settings button on top of a running level. Awake finds
 * the template parts and fills them from the profile and the board; later progress is shown by
 * calling FlushIconProg, and the three booster buttons all lead into OnClickItem. The counts are
 * also kept in three fields, which SetItemCount rereads and OnClickItem decides by, so a count
 * changed elsewhere needs a SetItemCount before the next tap. With a count left, the tap starts
 * the booster on the board; without one it opens the buy dialog, whose callback comes back into
 * OnClickItem.
 */
#include "screens/main/GameSceneView.h"

#include "bridge/GameSdk.h"
#include "bus/GameLogic.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/GameScreenRules.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/SettingView.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/TopLayerView.h"

using Slot = ScreenSlot<GameSceneView>;

GameSceneView::GameSceneView() {
    Bind("OnClickBusColorBtn", [this] { OnClickBusColorBtn(); });
    Bind("OnClickPassengerColorBtn", [this] { OnClickPassengerColorBtn(); });
    Bind("OnClickVipItemBtn", [this] { OnClickVipItemBtn(); });
    Bind("OnClickSettingBtn", [this] { OnClickSettingBtn(); });
    Bind("OnClickCloseTip", [this] { OnClickCloseTip(); });
}

void GameSceneView::OpenView() {
    Slot::Open();
}
void GameSceneView::CloseView() {
    Slot::Close();
}
GameSceneView* GameSceneView::Instance() {
    return Slot::Get();
}

void GameSceneView::Awake() {
    Slot::Set(this);
    ViewParts parts(gameObject(), kPath);
    // The index serves both as the place in names and as the ItemType value, so names must stay in
    // the order of the enum.
    for (int t = 0; t < 3; ++t)
        buttons[t].Bind(parts, std::string("Bottom/BottomBg/") + names[t], ItemType(t));
    // Needs buttons[2] bound by the loop above. If the button or its Animator is missing, the
    // handle stays empty and ShowVipItemBtnAnim does nothing.
    if (GameObject* vip = buttons[2].Object()) vipItemBtnAnim = vip->GetComponent<Animator>();
    levelText = parts.Find("Top/LevelText");
    settingBtn = parts.Find("Top/SettingBtn");
    dirBoardTip = parts.Find("Top/DirBoardTip");
    useItemTip = parts.Find("Bottom/UseItemTip");
    bottomBg = parts.Find("Bottom/BottomBg");
    progIconBg = parts.Find("ProgIconBg");
    maskFill = parts.Find("ProgIconBg/Mask");
    progIcon = parts.Find("ProgIconBg/Icon");
    progText = parts.Find("ProgIconBg/ProgTxt");
    ViewParts::Show(dirBoardTip.Get(), false);
    ViewParts::Show(useItemTip.Get(), false);

    PlaceLevelPicture();
    SetItemCount();
    // The picture is chosen by the zero-based level index, so the level captioned 1 uses
    // CollectIconImg/0. The mask and the icon get the same picture so that they overlay each
    // other.
    const std::string picture = "CollectIconImg/" + std::to_string(PlayerInfoCtrl::curLevel());
    ViewParts::SetPicture(maskFill.Get(), picture, true);
    ViewParts::SetPicture(progIcon.Get(), picture, true);
    FlushIconProg();
    // The first level teaches the board alone.
    if (PlayerInfoCtrl::curLevel() == 0) ViewParts::Show(bottomBg.Get(), false);

    // The probe collider under the booster bar has no use while the screen is up (the
    // helicopter keeps the board's own parking place); the bottom wall keeps buses from driving
    // under the bar.
    if (GameObject* probe = GameObject::Find("HelicopterPosCheck")) probe->SetActive(false);
    if (GameObject* walls = GameObject::Find("WallParent"))
        ViewParts::Show(walls->FindChild("WallBottom"), true);
}

void GameSceneView::OnEnable() {
    ShowLevelText();
}

void GameSceneView::OnDestroy() {
    Slot::Forget(this);
}

void GameSceneView::PlaceLevelPicture() {
    // Only the height follows the canvas: a canvas 1920 high puts the picture at about 420, with x
    // fixed at 78.
    ViewParts::SetAnchored(progIconBg.Get(),
                           {78, GameScreenRules::PictureHeight(Utility::GetRootCanvasHeight())});
}

void GameSceneView::ShowLevelText() {
    ViewParts::SetKeyText(levelText.Get(), "levelUpper",
                          std::to_string(PlayerInfoCtrl::curLevel() + 1));
}

void GameSceneView::SetItemCount() {
    busColorCount = buttons[0].Refresh();
    passengerColorCount = buttons[1].Refresh();
    dirBoardCount = buttons[2].Refresh();
}

// Reads the fields filled by SetItemCount, not the profile. A type without a button counts as 0.
int GameSceneView::CachedCount(ItemType type) const {
    switch (type) {
        case ItemType::BusColor:
            return busColorCount;
        case ItemType::PassengerColor:
            return passengerColorCount;
        case ItemType::DirBoard:
            return dirBoardCount;
        default:
            return 0;
    }
}

void GameSceneView::FlushIconProg() {
    GameLogic* logic = GameLogic::Instance();
    const float rate = logic ? logic->GetLevelCompleteRate() : 0.0f;
    // The mask covers the part still to be done: a rate of 0.25 gives a fill of 0.75 and the text
    // 25%. Without a board the rate is 0, so the mask is full and the text reads 0%.
    ViewParts::SetFill(maskFill.Get(), 1.0f - rate);
    ViewParts::SetText(progText.Get(), std::to_string(GameScreenRules::FloorPercent(rate)) + "%");
}

void GameSceneView::ShowVipItemBtnAnim(const std::string& trigger) {
    if (Animator* a = vipItemBtnAnim.Get()) a->SetTrigger(trigger);
}

void GameSceneView::HideDirBoardTip() {
    ViewParts::Show(dirBoardTip.Get(), false);
    ShowVipItemBtnAnim("Close");
}

void GameSceneView::OnClickItem(ItemType type) {
    GameLogic* logic = GameLogic::Instance();
    // A tap is dropped while the board reports any booster active, so a quick second tap cannot
    // spend another one.
    if (!logic || logic->Boosters().Any()) return;
    const int t = static_cast<int>(type);
    if (CachedCount(type) > 0) {
        const bool started = type == ItemType::BusColor         ? logic->UseBusColorItem()
                             : type == ItemType::PassengerColor ? logic->UsePassengerColorItem()
                                                                : logic->UseDirBoardItem();
        // The board refuses a booster it cannot run now (the helicopter still away): nothing is
        // charged for it.
        if (!started) {
            TopLayerView::FloatingText("cannotUseItem" + std::to_string(t));
            return;
        }
        Zintra::GameSdk::BehaviourTriggerParam(
            Zintra::SdkEvent::itemtimes, {std::to_string(PlayerInfoCtrl::AddAndGetItemUseItems())});
        if (type == ItemType::DirBoard) ViewParts::Show(dirBoardTip.Get(), true);
        // Charged only after the board accepted the booster: with 3 left it stores 2, and
        // SetItemCount then brings the fields and buttons up to date.
        PlayerInfoCtrl::SaveItemCount(type, CachedCount(type) - 1);
        SetItemCount();
        ViewParts::Show(useItemTip.Get(), false);
        AudioManager::PlayClip(AudioType::CommonClick);
        return;
    }
    // The count is 0 here. A locked booster ends the tap silently instead of being offered for
    // sale.
    if (!PlayerInfoCtrl::GetItemUnlocked(type)) return;
    AudioManager::PlayClip(AudioType::CommonClick);
    ItemBuyView::OpenView(type, [type] {
        // The screen is looked up again instead of being captured, because it may be gone by the
        // time the booster is granted. SetItemCount has to come first: with the old count of 0,
        // OnClickItem would open the dialog again instead of using the booster.
        if (GameSceneView* v = Instance()) {
            v->SetItemCount();
            v->OnClickItem(type);
        }
    });
}

void GameSceneView::OnClickSettingBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    SettingView::OpenView();
}

void GameSceneView::OnClickCloseTip() {
    ViewParts::Show(useItemTip.Get(), false);
}

bool GameSceneView::OnBack() {
    ReturnConfirmView::OpenView();
    return true;
}
