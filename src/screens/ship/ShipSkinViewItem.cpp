/*
 * Shows one ship of the skin list and carries out its button, which equips an owned ship and buys
 * a locked one. The page gives the entry its index and toggle group through SetData. Flush then
 * derives every mark from PlayerInfoCtrl, so the entry keeps no copy of what is owned or equipped.
 * For that reason OnClickBtn saves the change first and only then lets the entries redraw.
 */
#include "screens/ship/ShipSkinViewItem.h"

#include "bridge/GameEvents.h"
#include "bridge/GameSdk.h"
#include "common/PublicConst.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/AudioManager.h"
#include "shell/TextSet.h"
#include "shell/TopLayerView.h"
#include "shell/UIImageSpriteSet.h"

#include <string>

namespace {
GameObject* Part(GameObject& o, const char* path) {
    GameObject* c = o.FindChild(path);
    if (!c) Log::Error("ShipSkinViewItem: {} has no {}", o.Path(), path);
    return c;
}
}  // namespace

void ShipSkinViewItem::Awake() {
    GameObject& o = gameObject();
    selfToggle = GetComponent<Toggle>();
    if (!selfToggle) Log::Error("ShipSkinViewItem: {} has no Toggle", o.Path());
    bg = Part(o, "Bg");
    icon = Part(o, "SkinImg");
    lockImg = Part(o, "LockImg");
    btnIcon = Part(o, "Btn/icon");
    btnGou = Part(o, "Btn/Gou");
    text = Part(o, "Btn/BtnText");
    Bind("OnClickBtn", [this] { OnClickBtn(); });
    BindBool("OnClickToggle", [this](bool on) { OnClickToggle(on); });
}

void ShipSkinViewItem::SetData(int skin, ToggleGroup* group) {
    skinIndex = skin;
    if (Toggle* t = selfToggle.Get()) t->SetGroup(group);
    if (GameObject* i = icon.Get())
        if (Image* img = i->GetComponent<Image>())
            img->SetSpritePath("ShipSkin/Main/" + std::to_string(skin));
    Flush();
}

void ShipSkinViewItem::Flush() {
    // The index is -1 until SetData has run, and would not be a valid place in the price table.
    if (skinIndex < 0) return;
    const bool unlocked = PlayerInfoCtrl::GetShipSkinState(skinIndex) == SkinState::IsUnlock;
    const bool inUse = skinIndex == PlayerInfoCtrl::GetShipCurUseSkinIndex();
    // Set without notice, so that a redraw does not run OnClickToggle and move the preview.
    if (Toggle* t = selfToggle.Get()) t->SetIsOnWithoutNotify(inUse);
    if (GameObject* c = btnIcon.Get()) c->SetActive(!unlocked);
    if (GameObject* l = lockImg.Get()) l->SetActive(!unlocked);
    if (GameObject* g = btnGou.Get()) g->SetActive(inUse && unlocked);
    // The background is "dk02" for the ship in use, "dk01" for an owned one and "dk00" for a
    // locked one.
    if (GameObject* b = bg.Get())
        if (auto* set = b->GetComponent<UIImageSpriteSet>())
            set->SetSpriteName("dk0" + std::to_string(inUse ? 2 : unlocked ? 1 : 0));
    if (GameObject* t = text.Get()) {
        // The equipped ship shows the tick in place of the label; other entries show "equip" or
        // their price.
        t->SetActive(!(inUse && unlocked));
        if (TextSet* ts = t->GetComponent<TextSet>()) {
            if (!unlocked)
                ts->SetText(std::to_string(PublicConst::ShipPrice[static_cast<size_t>(skinIndex)]),
                            false);
            else if (!inUse)
                ts->SetText("equip", true);
            else
                ts->SetText(CustomLanguageKey::EmptyString, false);
            ts->SetPreferredWidth();
        }
    }
}

void ShipSkinViewItem::SetSel(bool on) {
    if (Toggle* t = selfToggle.Get()) t->SetIsOn(on);
}

void ShipSkinViewItem::OnClickBtn() {
    if (skinIndex < 0) return;
    AudioManager::PlayClip(AudioType::CommonClick);
    if (PlayerInfoCtrl::GetShipSkinState(skinIndex) == SkinState::IsUnlock) {
        // Saved before onChanged, because the page answers by redrawing every entry from the
        // stored index.
        PlayerInfoCtrl::SaveShipCurUseSkinIndex(skinIndex);
        if (onChanged) onChanged(skinIndex);
    } else {
        // Buying only unlocks the ship. A second tap, now taking the branch above, equips it.
        const int price = PublicConst::ShipPrice[static_cast<size_t>(skinIndex)];
        const int coins = PlayerInfoCtrl::GetCoinCount();
        // Having exactly the price is enough: at a price of 300, 300 coins buy the ship and leave
        // 0, while 299 only bring up the message.
        if (coins >= price) {
            {
                ProfileWrites together;  // paid and owned, or neither
                PlayerInfoCtrl::SaveCoinCount(coins - price);
                PlayerInfoCtrl::SaveShipSkinState(skinIndex, SkinState::IsUnlock);
            }
            Zintra::GameSdk::Behaviour(Zintra::GameEvents::UnlockShipGameSkin(skinIndex));
            // Redraws this entry even when no onChanged is set; with one, the page refreshes the
            // whole list as well.
            Flush();
            if (onChanged) onChanged(skinIndex);
        } else {
            TopLayerView::FloatingText(CustomLanguageKey::NotEnoughScore);
        }
    }
    // Switching the toggle on shows the ship through OnClickToggle; one already on says so here.
    if (Toggle* t = selfToggle.Get(); t && t->IsOn()) {
        // This is the case after equipping: the page's redraw has switched the toggle on without
        // notice, so the preview must be told directly.
        if (onSelected) onSelected(skinIndex);
    } else {
        // Also reached when the coins were too few, so a ship can be previewed before it can be
        // bought.
        SetSel(true);
    }
}

void ShipSkinViewItem::OnClickToggle(bool on) {
    // Going off is ignored; the entry that goes on in its place reports itself.
    if (on && onSelected) onSelected(skinIndex);
}
