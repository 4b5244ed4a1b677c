/*
 * Shows one skin's state and handles its tap. Flush derives the whole look from the stored skin
 * state and the skin in use, so handlers write the profile first and redraw afterwards. Switching
 * the toggle on leads through OnClickToggle to the page's preview, which is how a locked skin can
 * be looked at without being owned.
 */
#include "screens/main/SkinViewItem.h"

#include "bridge/GameEvents.h"
#include "bridge/GameSdk.h"
#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/SkinView.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/TextSet.h"
#include "shell/TopLayerView.h"

void SkinViewItem::Awake() {
    Bind("OnClickBtn", [this] { OnClickBtn(); });
    BindBool("OnClickToggle", [this](bool on) { OnClickToggle(on); });
    if (bound) return;
    bound = true;
    const ViewParts parts(gameObject(), kPath);
    text = parts.Find("Btn/BtnText");
    icon = parts.Find("Btn/icon");
    lockImg = parts.Find("LockImg");
    gou = parts.Find("Btn/Gou");
    skinImg = parts.Find("SkinImg");
    selfToggle = gameObject().GetComponent<Toggle>();
}

// Awake is called here and in Flush because a copied row may get its data before its own Awake has
// run; the bound flag keeps the lookups to one pass.
void SkinViewItem::SetData(int index) {
    Awake();
    skinIndex = index;
    ViewParts::SetAtlasSprite(skinImg.Get(),
                              std::string(SpriteNamePre::SkinImgName) + std::to_string(index));
    Flush();
}

void SkinViewItem::Flush() {
    Awake();
    const SkinState state = PlayerInfoCtrl::GetSkinState(skinIndex);
    const bool unlocked = state == SkinState::IsUnlock;
    const bool inUse = skinIndex == PlayerInfoCtrl::GetCurUseSkinIndex();
    SetSel(inUse);
    ViewParts::Show(icon.Get(), !unlocked);
    ViewParts::Show(lockImg.Get(), !unlocked);
    ViewParts::Show(gou.Get(), inUse && unlocked);
    // Being in use outranks the stored state, so an owned skin in use takes background 2 and not
    // 1.
    const int bg = inUse ? 2 : static_cast<int>(state);
    ViewParts::SetAtlasSprite(&gameObject(),
                              std::string(SpriteNamePre::SkinItemImgName) + std::to_string(bg));
    GameObject* label = text.Get();
    if (!unlocked)
        ViewParts::SetText(label, std::to_string(PublicConst::CarPrice[skinIndex]));
    else if (!inUse)
        ViewParts::SetKeyText(label, CustomLanguageKey::SkinIsEquip);
    else
        ViewParts::SetText(label, "");
    // Done after the text is set, since the width has to fit the new text.
    if (label)
        if (auto* ts = label->GetComponent<TextSet>()) ts->SetPreferredWidth();
    ViewParts::Show(label, !inUse);
}

void SkinViewItem::SetSel(bool on) {
    if (Toggle* t = selfToggle.Get()) t->SetIsOn(on);
}

void SkinViewItem::OnClickBtn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    if (PlayerInfoCtrl::GetSkinState(skinIndex) == SkinState::IsUnlock) {
        PlayerInfoCtrl::SaveCurUseSkinIndex(skinIndex);
        // Equipping changes two entries, the old skin's and this one's, so the whole page is
        // refreshed; without a page this entry redraws alone.
        if (SkinView* page = SkinView::Instance())
            page->FlushAll();
        else
            Flush();
    } else {
        const int price = PublicConst::CarPrice[skinIndex];
        const int coins = PlayerInfoCtrl::GetCoinCount();
        // A balance equal to the price is enough: 500 coins buy a skin priced 500 and leave 0.
        if (coins >= price) {
            {
                // The inner block ends the grouped write before the event is sent and the screens
                // read the profile again.
                ProfileWrites together;  // paid and owned, or neither
                PlayerInfoCtrl::SaveCoinCount(coins - price);
                PlayerInfoCtrl::SaveSkinState(skinIndex, SkinState::IsUnlock);
            }
            Zintra::GameSdk::Behaviour(Zintra::GameEvents::UnlockMainGameSkin(skinIndex));
            Flush();
            if (StartView* start = StartView::Instance()) start->SetCoinInfo();
        } else {
            TopLayerView::FloatingText(CustomLanguageKey::NotEnoughScore);
        }
    }
    // Flush switches the toggle off for a skin that is not in use, so it is switched on again
    // here; a skin just bought, or too dear, stays selected for the preview.
    SetSel(true);
}

// Switching off is ignored, because the toggle that comes on draws the preview.
void SkinViewItem::OnClickToggle(bool on) {
    if (!on) return;
    if (SkinView* page = SkinView::Instance()) page->FlushSelSkinImg(skinIndex);
}
