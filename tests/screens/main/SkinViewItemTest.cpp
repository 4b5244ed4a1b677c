#include "screens/main/SkinViewItem.h"

#include "StartScreenFixture.h"
#include "bus/GameLogic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/SkinView.h"
#include "shell/UIImageSpriteSet.h"

namespace {
class SkinViewItemTest : public StartScreenFixture {
protected:
    static std::string Entry(int i, const std::string& part = "") {
        return "Skin/MidPart/Grid/ViewPort/Content/item" + std::to_string(i) +
               (part.empty() ? "" : "/" + part);
    }
    void OpenSkins(int coins) {
        ASSERT_NE(OpenStart(3, coins), nullptr);
        ASSERT_TRUE(Tap("Bottom/BottomBtns/RightToggle"));
    }
    static std::string Preview() {
        return At("Skin/MidPart/SkinShowFrame/SkinShowBg/ImgPar/SkinImg")
            ->GetComponent<UIImageSpriteSet>()
            ->SpriteName();
    }
};

// The page makes an entry per skin and lists 0, 4 and 5; skin 0 is free and in use.
TEST_F(SkinViewItemTest, ThePageListsTheShownSkins) {
    OpenSkins(0);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(At(Entry(i)), nullptr) << i;
        EXPECT_EQ(Shown(Entry(i)), i == 0 || i >= 4) << i;
    }
    EXPECT_TRUE(Shown(Entry(0, "Btn/Gou")));
    EXPECT_FALSE(Shown(Entry(0, "LockImg")));
    EXPECT_FALSE(Shown(Entry(0, "Btn/BtnText")));
    EXPECT_TRUE(Shown(Entry(4, "LockImg")));
    EXPECT_EQ(TextAt(Entry(4, "Btn/BtnText")), "4000");
    EXPECT_EQ(Preview(), "skin_icon_0");
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "UI/StartView"), 0);
}

// Buying needs coins up to the price; a bought skin is owned, not worn, until it is equipped.
TEST_F(SkinViewItemTest, BuyingAndEquippingASkin) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case& c : {Case{4000, true}, Case{3999, false}}) {
        Prefs::SetInt("SkinIndexState5", 0);
        Prefs::SetInt("CurUseSkinIndex", 0);
        journal.lines.clear();
        OpenSkins(c.coins);
        ASSERT_TRUE(Tap(Entry(5, "Btn")));
        EXPECT_EQ(PlayerInfoCtrl::GetSkinState(5) == SkinState::IsUnlock, c.bought) << c.coins;
        EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), c.bought ? 0 : c.coins);
        EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 0);
        EXPECT_EQ(TextAt("Common/TopInfo/CoinInfo/CoinCount"), c.bought ? "0" : "3999");
        EXPECT_EQ(Preview(), "skin_icon_5");  // a tapped entry is previewed either way
        if (c.bought) {
            EXPECT_EQ(journal.lines, std::vector<std::string>{"1041005 UnlockMainGameSkin5"});
            EXPECT_EQ(TextAt(Entry(5, "Btn/BtnText")), "Use");
            ASSERT_TRUE(Tap(Entry(5, "Btn")));
            EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 5);
            EXPECT_TRUE(Shown(Entry(5, "Btn/Gou")));
            EXPECT_FALSE(Shown(Entry(0, "Btn/Gou")));
            EXPECT_EQ(TextAt(Entry(0, "Btn/BtnText")), "Use");
        } else {
            EXPECT_TRUE(journal.lines.empty());
            EXPECT_TRUE(Logs().Contains("Not enough coins!") ||
                        ViewParts::ShownText(GameObject::Find(
                            "Canvas/TopLayerView/FloatingBg/Text")) == "Not enough coins!");
        }
    }
}

// Skin 4 bought and equipped on the page: the level started next from the main page is
// played on skin 4's buses, trim and all.
TEST_F(SkinViewItemTest, AnEquippedSkinDressesTheNextLevelsBuses) {
    OpenSkins(4000);
    ASSERT_TRUE(Tap(Entry(4, "Btn")));
    ASSERT_EQ(PlayerInfoCtrl::GetSkinState(4), SkinState::IsUnlock);
    ASSERT_TRUE(Tap(Entry(4, "Btn")));
    ASSERT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 4);
    ASSERT_TRUE(Tap("Bottom/BottomBtns/MidToggle"));
    ASSERT_TRUE(Tap("Main/Bottom/LevelBtn1/LevelBtn"));
    ASSERT_TRUE(Driver().StepUntil(
        [] { return SceneManager::ActiveSceneName() == "Game" && GameLogic::Instance(); }, 5));
    Driver().StepFrames(2);
    GameObject* bus = GameObject::Find("BusParent/bus0");
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->FindChild("LeaveOffset/offset/Trim/ChromeL"), nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "has no bus templates"), 0);
}

// A stored skin index past the table wears nothing on the page and breaks nothing.
TEST_F(SkinViewItemTest, AnOutOfRangeSkinInUseShowsNoEntryInUse) {
    Prefs::SetInt("SkinIndexState0", 1);
    Prefs::SetInt("CurUseSkinIndex", 42);
    OpenSkins(0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(Entry(i, "Btn/Gou"))) << i;
    SkinView::Instance()->FlushSelSkinImg(42);
    EXPECT_FALSE(Preview().empty());
}
}  // namespace
