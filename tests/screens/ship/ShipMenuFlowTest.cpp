// Play-tests of the ship menu through the real scenes: the start screen's daily button to the
// day's ship level, and a ship bought on the skin page sailing in the next level.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ShipModeEntry.h"
#include "screens/ship/ShipSkinView.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/support/ShipMenuResources.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
using DS = DailyDayLevelState;
constexpr const char* kMenu = "Canvas/ShipStartView/Common/";

class ShipMenuFlowTest : private ShipMenuResources, public EngineFixture {
protected:
    ShipMenuFlowTest() : EngineFixture(Options()) {}
    void SetUp() override {
        Driver().Clock().SetLocal(2026, 7, 21, 18, 30, 0, -14400);
        PlayerInfoCtrl::SaveLevel(6);
    }
    void EnterStartAndOpenTheMenu() {
        ASSERT_TRUE(Driver().LoadScene("Start"));
        Driver().StepFrames(2);
        ShipModeEntry::Get().OpenShipStart();  // what the daily button does
        Driver().StepSeconds(0.3);
        ASSERT_NE(ShipStartView::Instance(), nullptr);
    }
    std::vector<ShipEx*> Ships() {
        std::vector<ShipEx*> out;
        if (!ShipGameLogic::gameLogic) return out;
        for (const auto& h : ShipGameLogic::gameLogic->Ships())
            if (h) out.push_back(h.Get());
        return out;
    }
};

// Daily button -> ship menu on today -> start: today's level plays in the ship scene, the day
// is marked begun; back in the start scene after the level the menu is there again.
TEST_F(ShipMenuFlowTest, DailyButtonToTodaysShipLevelAndBack) {
    EnterStartAndOpenTheMenu();
    EXPECT_EQ(ShipStartView::Instance()->SelectedDay().DayNum, 21);
    ASSERT_TRUE(TapUi(Driver(), std::string(kMenu) + "Bottom/StartBtn"));
    Driver().StepFrames(3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    ASSERT_NE(ShipGameLogic::gameLogic, nullptr);
    EXPECT_FALSE(Ships().empty());
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(21), static_cast<int>(DS::NotDone));
    EXPECT_EQ(PlayerInfoCtrl::curShipDayData.DayNum, 21);

    // The win screen books the day and sends the player back to the start scene.
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(21, static_cast<int>(DS::HasDone));
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepSeconds(0.3);
    ShipStartView* menu = ShipStartView::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->HasDoneCount(), 1);
    EXPECT_EQ(menu->SelectedDay().DayNum, 20) << "today is won: the latest missed day is next";
}

// A ship bought and put in use on the skin page sails in the next level, in its hull colours.
TEST_F(ShipMenuFlowTest, ABoughtShipSailsInTheNextLevel) {
    PlayerInfoCtrl::SaveCoinCount(1500);
    EnterStartAndOpenTheMenu();
    ASSERT_TRUE(TapUi(Driver(), std::string(kMenu) + "TopInfo/SkinShowBg/SkinBtn"));
    Driver().StepSeconds(0.3);
    ASSERT_NE(ShipSkinView::Instance(), nullptr);
    const std::string entry = "Canvas/ShipSkinView/MidPart/Grid/ViewPort/Content/item2/Btn";
    ASSERT_TRUE(TapUi(Driver(), entry));  // buys
    ASSERT_TRUE(TapUi(Driver(), entry));  // puts it in use
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 2);
    EXPECT_TRUE(ShipSkinView::Instance()->OnBack());
    Driver().StepFrame();

    ASSERT_TRUE(TapUi(Driver(), std::string(kMenu) + "Bottom/StartBtn"));
    Driver().StepFrames(3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    const std::vector<ShipEx*> ships = Ships();
    ASSERT_FALSE(ships.empty());
    for (ShipEx* s : ships)
        EXPECT_EQ(s->HullSprite().rfind("ShipSkin/2/", 0), 0u) << s->HullSprite();
}
}  // namespace
