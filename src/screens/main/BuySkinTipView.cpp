/*
 * Offers a bus skin at level start and carries out the purchase. CheckOpen picks a skin and keeps
 * its index in a static slot; Awake draws the offer from that slot and OnClickBuy charges for the
 * same one. The index must therefore be set before the view opens and stay put while it is open.
 * Reset puts it back to 0 and is joined to StaticState.
 */
#include "screens/main/BuySkinTipView.h"

#include "bus/GameLogic.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/GameScreenRules.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

#include <string>

using Slot = ScreenSlot<BuySkinTipView>;

namespace {
int& SkinSlot() {
    // A function-local static is set up on first use, so it does not depend on the order of static
    // initialisation between source files.
    static int skinIdx = 0;
    return skinIdx;
}
}  // namespace

[[maybe_unused]] const bool joinedBuySkinTipView =
    StaticState::Join("BuySkinTipView skin", &BuySkinTipView::Reset);

BuySkinTipView::BuySkinTipView() {
    Bind("OnClickBuy", [this] { OnClickBuy(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void BuySkinTipView::Reset() {
    SkinSlot() = 0;
}
int BuySkinTipView::SkinIdx() {
    return SkinSlot();
}

void BuySkinTipView::CheckOpen() {
    std::array<bool, 6> unlocked{};
    for (int i = 0; i < PublicConst::SkinMax; ++i)
        unlocked[i] = PlayerInfoCtrl::GetSkinState(i) == SkinState::IsUnlock;
    const int skin = GameScreenRules::SkinToOffer(PlayerInfoCtrl::curLevel(),
                                                  PlayerInfoCtrl::GetCoinCount(), unlocked);
    // A negative result means there is nothing to offer; the slot then keeps its earlier value.
    if (skin < 0) return;
    SkinSlot() = skin;
    OpenView();
}

void BuySkinTipView::OpenView() {
    Slot::Open();
}
void BuySkinTipView::CloseView() {
    Slot::Close();
}
BuySkinTipView* BuySkinTipView::Instance() {
    return Slot::Get();
}

void BuySkinTipView::Awake() {
    Slot::Set(this);
    ViewParts parts(gameObject(), kPath);
    // The one index selects the picture, both offsets and the price, so the tables in PublicConst
    // must agree on skin order.
    const int i = SkinSlot();
    const std::string par = "OpenAnim/SkinShowBg/ImgPar/";
    ViewParts::SetPicture(
        parts.Find(par + "SkinImg"),
        "Skin/" + std::to_string(i) + "/" + std::to_string(PublicConst::SkinViewShowIndex[i]),
        true);
    ViewParts::SetAnchored(parts.Find(par + "SkinImg/weiqi"), PublicConst::MainCarWeiQiPos[i]);
    GameObject* shadow = parts.Find(par + "shadow");
    // Skin 0 uses the unnumbered "Skin/shadow"; skin 2 uses "Skin/shadow2".
    ViewParts::SetPicture(shadow, i > 0 ? "Skin/shadow" + std::to_string(i) : "Skin/shadow", true);
    ViewParts::SetAnchored(shadow, PublicConst::MainCarShadowPos[i]);
    ViewParts::SetText(parts.Find("OpenAnim/BuyBtn/BtnText"),
                       std::to_string(PublicConst::CarPrice[i]));
    ViewParts::SetText(parts.Find("OpenAnim/CoinInfo/CoinCount"),
                       std::to_string(PlayerInfoCtrl::GetCoinCount()));
}

void BuySkinTipView::OnDestroy() {
    Slot::Forget(this);
}

void BuySkinTipView::OnClickBuy() {
    const int i = SkinSlot();
    const int price = PublicConst::CarPrice[i];
    // Coins are read again at the click, not taken from the text drawn in Awake. An exact match is
    // enough: 500 coins at a price of 500 leave 0.
    const int coins = PlayerInfoCtrl::GetCoinCount();
    if (coins >= price) {
        {
            ProfileWrites together;  // paid, owned and worn, or none of it
            PlayerInfoCtrl::SaveCoinCount(coins - price);
            PlayerInfoCtrl::SaveSkinState(i, SkinState::IsUnlock);
            PlayerInfoCtrl::SaveCurUseSkinIndex(i);
        }
        // Asked for after the inner block, where the write group has already ended.
        CloudSaveNotices::Get().SaveCloudSaveNow("main_skin_purchase");
        // Without a running GameLogic the purchase still stands; only the live level is not
        // updated.
        if (GameLogic* logic = GameLogic::Instance()) {
            logic->SetBusSkin();
            logic->ClearMap();
        }
    }
    CloseView();
}

void BuySkinTipView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool BuySkinTipView::OnBack() {
    // Takes the same path as the close button, so the back key plays the click sound too.
    OnClickClose();
    return true;
}
