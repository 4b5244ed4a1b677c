/*
 * Drives the whole ship skin page by taps: its list, buying, choosing, and the ways out of it.
 * Saved coins and skin states are set through PlayerInfoCtrl, the page is opened, and a tap's
 * effect is then read back from the saved data, the page's objects and, for a purchase, the event
 * journal. Two tests also open the ship menu first, so that it lies behind the page and can be
 * seen to change, stay or close with it.
 */
#include "screens/ship/ShipSkinView.h"

#include "bridge/EventJournal.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipSkinViewItem.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/support/ShipMenuResources.h"
#include "shell/TopLayerView.h"
#include "shell/UIImageSpriteSet.h"
#include "support/EngineFixture.h"
#include "support/RecordingJournal.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
// Both paths end in a slash so that a child's name can be appended directly.
constexpr const char* kPage = "Canvas/ShipSkinView/";
constexpr const char* kList = "Canvas/ShipSkinView/MidPart/Grid/ViewPort/Content/";

// Bases are built in the order listed here, so the menu resources exist before EngineFixture is
// constructed from Options(), and they are destroyed after it.
class ShipSkinViewTest : private ShipMenuResources, public EngineFixture {
protected:
    ShipSkinViewTest() : EngineFixture(Options()) {}
    void SetUp() override {
        GameObject::Create("Canvas")->AddComponent<Canvas>();
        // A fixed date keeps the ship menu, which lays out the current month, the same on every
        // run.
        Driver().Clock().SetLocal(2026, 5, 14, 10, 0, 0, 0);
    }
    ShipSkinView* Open() {
        ShipSkinView::OpenView();
        Driver().StepSeconds(0.3);  // the page's opening animation has ended
        return ShipSkinView::Instance();
    }
    // An absent object gives "<missing>", so a wrong path fails as a readable mismatch instead of
    // a null access.
    static std::string Label(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o ? o->GetComponent<Text>()->GetText() : "<missing>";
    }
    bool TapEntry(int skin) {
        return TapUi(Driver(), std::string(kList) + "item" + std::to_string(skin) + "/Btn");
    }
    // Must stay declared before `recording`, which points to it: members are destroyed in reverse
    // order, so the installation ends while the journal still exists.
    RecordingJournal journal;
    Zintra::EventJournal::Installation recording{&journal};
};

// The page lists every ship but the hidden one, each with its price, lock and marks.
TEST_F(ShipSkinViewTest, ListsEveryShipButTheHiddenOne) {
    PlayerInfoCtrl::SaveShipSkinState(0, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveCoinCount(1234567);
    ShipSkinView* page = Open();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < PublicConst::ShipSkinMax; ++i) {
        SCOPED_TRACE(i);
        // Looked up from the list, because a search from the scene root skips hidden objects and
        // item7 would seem not to exist.
        GameObject* item = GameObject::Find(kList)->FindChild("item" + std::to_string(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ActiveSelf(), i != 7);
        EXPECT_EQ(item->FindChild("LockImg")->ActiveSelf(), i != 0);
        EXPECT_EQ(item->FindChild("Btn/Gou")->ActiveSelf(), i == 0);
        EXPECT_EQ(item->FindChild("Bg")->GetComponent<UIImageSpriteSet>()->SpriteName(),
                  i == 0 ? "dk02" : "dk00");
        // Entry 0 is in use and shows the tick in place of a price.
        if (i > 0) {
            EXPECT_EQ(item->FindChild("Btn/BtnText")->GetComponent<Text>()->GetText(),
                      std::to_string(PublicConst::ShipPrice[static_cast<size_t>(i)]));
        }
    }
    EXPECT_EQ(Label(std::string(kPage) + "TopBg/CoinInfo/CoinCount"), "1.2M");
    EXPECT_EQ(page->PreviewSkin(), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

struct BuyCase {
    int skin;
    int coins;
    bool bought;
};

// Buying on the page: coins at the price buy (unlocked, not in use, one event); one coin short
// shows the not-enough message and changes nothing.
TEST_F(ShipSkinViewTest, BuyingNeedsTheFullPrice) {
    // The cases share one open page, so each taps a different ship and no purchase carries over
    // into a later case. Ship 3 is the one that is a single coin short.
    const BuyCase cases[] = {{1, 1000, true}, {3, 2499, false}, {8, 4000, true}, {4, 0, false}};
    PlayerInfoCtrl::SaveShipSkinState(0, SkinState::IsUnlock);
    Open();
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.skin);
        journal.lines.clear();
        PlayerInfoCtrl::SaveCoinCount(c.coins);
        Driver().StepSeconds(1.3);  // lets an earlier floating message go
        ASSERT_TRUE(TapEntry(c.skin));
        const int price = PublicConst::ShipPrice[static_cast<size_t>(c.skin)];
        EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(c.skin) == SkinState::IsUnlock, c.bought);
        EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), c.bought ? c.coins - price : c.coins);
        // Buying only unlocks: ship 0 stays in use until a bought ship is tapped again.
        EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 0);
        if (c.bought) {
            EXPECT_EQ(Label(std::string(kPage) + "TopBg/CoinInfo/CoinCount"),
                      std::to_string(c.coins - price));
        }
        // For ship 8 the line is "1042008 UnlockShipGameSkin8". The journal was cleared for this
        // case, so the count covers this tap alone.
        const std::string event =
            std::to_string(1042000 + c.skin) + " UnlockShipGameSkin" + std::to_string(c.skin);
        EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), event), c.bought ? 1 : 0);
        // The top layer may not exist yet; a null here counts as no message shown, which is right
        // only for a purchase.
        GameObject* floating =
            TopLayerView::MyView() ? TopLayerView::MyView()->floatingTextObj() : nullptr;
        EXPECT_EQ(floating && floating->ActiveSelf(), !c.bought);
        GameObject* item = GameObject::Find(std::string(kList) + "item" + std::to_string(c.skin));
        EXPECT_EQ(item->FindChild("LockImg")->ActiveSelf(), !c.bought);
        EXPECT_EQ(ShipSkinView::Instance()->PreviewSkin(), c.skin) << "the tapped ship is shown";
    }
}

// Choosing an unlocked ship puts it in use and the ship menu behind shows it at once.
TEST_F(ShipSkinViewTest, ChoosingAShipChangesTheMenusShip) {
    PlayerInfoCtrl::SaveShipSkinState(5, SkinState::IsUnlock);
    // Opening the menu also unlocks ship 0, so this test does not have to save that state itself.
    ShipStartView::OpenView();
    Driver().StepFrame();
    Open();
    GameObject* trail =
        GameObject::Find("Canvas/ShipStartView/Common/TopInfo/SkinShowBg/ShipNode/SkinImg/weiqi");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(RectTransform::Of(*trail)->AnchoredPosition(), PublicConst::MainShipWeiQiPos[0]);
    ASSERT_TRUE(TapEntry(5));
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 5);
    EXPECT_EQ(RectTransform::Of(*trail)->AnchoredPosition(), PublicConst::MainShipWeiQiPos[5]);
    GameObject* item5 = GameObject::Find(std::string(kList) + "item5");
    EXPECT_TRUE(item5->FindChild("Btn/Gou")->ActiveSelf());
    EXPECT_FALSE(item5->FindChild("Btn/BtnText")->ActiveSelf());
    GameObject* item0 = GameObject::Find(std::string(kList) + "item0");
    // The ship that was in use stays unlocked, so its tick gives way to "Use" and not to a price.
    EXPECT_EQ(item0->FindChild("Btn/BtnText")->GetComponent<Text>()->GetText(), "Use");

    // A page shown again refreshes what changed meanwhile.
    ShipSkinView::CloseView();
    Driver().StepFrame();
    // Saved while the page is closed, so only the next opening can pick it up.
    PlayerInfoCtrl::SaveShipSkinState(2, SkinState::IsUnlock);
    Open();
    EXPECT_FALSE(GameObject::Find(kList)->FindChild("item2/LockImg")->ActiveSelf());
    // The preview starts on the ship in use, here 5 from the earlier tap, and not on ship 0.
    EXPECT_EQ(ShipSkinView::Instance()->PreviewSkin(), 5);
}

// The coin box leaves both ship pages for the start screen; back closes only this page.
TEST_F(ShipSkinViewTest, CoinBoxLeavesBothShipPages) {
    ShipStartView::OpenView();
    Driver().StepFrame();
    ShipSkinView* page = Open();
    EXPECT_TRUE(page->OnBack());
    Driver().StepFrame();
    EXPECT_EQ(ShipSkinView::Instance(), nullptr);
    EXPECT_NE(ShipStartView::Instance(), nullptr);

    // Back has closed the page but left the menu, so opening it again restores both pages for the
    // coin box to close.
    Open();
    ASSERT_TRUE(TapUi(Driver(), std::string(kPage) + "TopBg/CoinInfo"));
    Driver().StepFrame();
    EXPECT_EQ(ShipSkinView::Instance(), nullptr);
    EXPECT_EQ(ShipStartView::Instance(), nullptr);
}
}  // namespace
