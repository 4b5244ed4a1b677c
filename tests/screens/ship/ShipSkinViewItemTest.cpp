/*
 * Checks one entry of the ship skin list on its own, made from its prefab under a bare canvas
 * without the page around it. An entry's look comes from the saved skin state and the saved index
 * of the ship in use, so the tests write these through PlayerInfoCtrl and then call Flush or tap
 * the button. What the page would hear is caught through the onChanged and onSelected callbacks.
 */
#include "screens/ship/ShipSkinViewItem.h"

#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/UIImageSpriteSet.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class ShipSkinViewItemTest : public EngineFixture {
protected:
    // Returns null when the prefab cannot be made or lacks the component, so callers must assert
    // on the result before using it.
    ShipSkinViewItem* Make(int skin) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = Resources::Instantiate("UI/Common/Ship/Skin/ShipSkinViewItem", canvas);
        ShipSkinViewItem* item = o ? o->GetComponent<ShipSkinViewItem>() : nullptr;
        if (item) item->SetData(skin, nullptr);
        return item;
    }
};

struct EntryCase {
    const char* name;
    bool unlocked, inUse;
    const char* bg;
    const char* text;  // nullptr: hidden
    bool lock, coin, tick, toggleOn;
};

// An entry's marks by its state: locked (price), unlocked (use), in use (tick).
TEST_F(ShipSkinViewItemTest, FlushShowsTheEntrysState) {
    const EntryCase cases[] = {
        {"locked", false, false, "dk00", "1500", true, true, false, false},
        {"unlocked", true, false, "dk01", "Use", false, false, false, false},
        {"in use", true, true, "dk02", nullptr, false, false, true, true},
    };
    ShipSkinViewItem* item = Make(2);
    ASSERT_NE(item, nullptr);
    GameObject& o = item->gameObject();
    // One item passes through all three states, so Flush must also undo the marks of the state
    // before: the lock and coin shown for "locked" have to be gone for "unlocked".
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoCtrl::SaveShipSkinState(2, c.unlocked ? SkinState::IsUnlock : SkinState::IsLock);
        // Index 0 stands for another ship being in use, so entry 2 is unlocked but not ticked.
        PlayerInfoCtrl::SaveShipCurUseSkinIndex(c.inUse ? 2 : 0);
        item->Flush();
        EXPECT_EQ(o.FindChild("Bg")->GetComponent<UIImageSpriteSet>()->SpriteName(), c.bg);
        EXPECT_EQ(o.FindChild("LockImg")->ActiveSelf(), c.lock);
        EXPECT_EQ(o.FindChild("Btn/icon")->ActiveSelf(), c.coin);
        EXPECT_EQ(o.FindChild("Btn/Gou")->ActiveSelf(), c.tick);
        EXPECT_EQ(o.GetComponent<Toggle>()->IsOn(), c.toggleOn);
        GameObject* text = o.FindChild("Btn/BtnText");
        EXPECT_EQ(text->ActiveSelf(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(text->GetComponent<Text>()->GetText(), c.text);
        }
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// A tap on a locked entry with the coins buys it and tells the page; without them it does not.
TEST_F(ShipSkinViewItemTest, TapBuysOrChooses) {
    ShipSkinViewItem* item = Make(6);
    ASSERT_NE(item, nullptr);
    std::vector<int> changed, selected;
    item->onChanged = [&](int s) { changed.push_back(s); };
    item->onSelected = [&](int s) { selected.push_back(s); };
    // Entry 6 costs 4000: 3999 coins leave it locked, and exactly 4000 buy it and leave 0.
    PlayerInfoCtrl::SaveCoinCount(3999);
    item->OnClickBtn();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(6), SkinState::IsLock);
    PlayerInfoCtrl::SaveCoinCount(4000);
    item->OnClickBtn();
    EXPECT_EQ(changed, std::vector<int>{6});
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    EXPECT_NE(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 6) << "bought is not yet in use";
    item->OnClickBtn();
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 6);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0) << "a second tap does not charge again";
    // All three taps report a selection, even the refused one. The outer parentheses keep the
    // macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(selected, (std::vector<int>{6, 6, 6}));
}
}  // namespace
