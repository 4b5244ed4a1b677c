/*
 * Bind looks the parts up once and keeps handles; Refresh then redraws them from the profile. Bind
 * must come first, since without a button Refresh draws nothing and returns 0.
 */
#include "screens/main/BoosterButton.h"

#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ViewParts.h"
#include "shell/UIImageSpriteSet.h"

void BoosterButton::Bind(const ViewParts& parts, const std::string& path, ItemType t) {
    type = t;
    button = parts.Find(path);
    if (!button) return;
    // For DirBoard the icon handle stays empty, so Refresh leaves that picture alone.
    if (type != ItemType::DirBoard) icon = parts.Find(path + "/ItemIcon");
    numBg = parts.Find(path + "/NumBg");
    count = parts.Find(path + "/NumBg/Count");
    add = parts.Find(path + "/Add");
    if (UIImageSpriteSet* set = button->GetComponent<UIImageSpriteSet>())
        ownSprite = set->SpriteName().substr(set->SpriteName().rfind('/') + 1);
    // Needed because Refresh puts this sprite back whenever the booster is unlocked.
    if (ownSprite.empty()) ownSprite = "ItemBg";
}

int BoosterButton::Refresh() {
    GameObject* b = button.Get();
    if (!b) return 0;
    const bool unlocked = PlayerInfoCtrl::GetItemUnlocked(type);
    // A locked booster counts as 0 even if the profile holds some.
    const int n = unlocked ? PlayerInfoCtrl::GetItemCount(type) : 0;
    ViewParts::SetAtlasSprite(b, unlocked ? ownSprite : "ItemTypeLock");
    ViewParts::Show(icon.Get(), unlocked);
    if (unlocked) ViewParts::SetAtlasSprite(icon.Get(), "ItemType" + std::to_string(int(type)));
    ViewParts::Show(numBg.Get(), unlocked && n > 0);
    ViewParts::SetText(count.Get(), std::to_string(n));
    ViewParts::Show(add.Get(), unlocked && n <= 0);
    return n;
}
