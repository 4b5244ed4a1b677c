// Pictures of the ship-mode screens over a ship board, drawn by the real renderer offscreen and
// written to <build>/screenshots/ship_screen_*.png: the in-game screen with its guide, the tip,
// the new passenger kind, the leave question, the win screen with its running arrow, the loss
// screen for both reasons (one in Arabic), the crystal screen mid-flight, the new island
// picture and the album; the in-game and win screens also at a wide 1280 x 720 window. The ship
// menu on the shipped calendar (days won, missed, today and to come), its gift pop-up and the
// ship skin page, the menu also wide. Skip on a machine without an OpenGL ES
// context.
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipFailView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipGameSceneView.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipSkinView.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "support/OffscreenShots.h"
#include "support/TapUi.h"

namespace {

ShipTestLevel Board() {
    ShipTestLevel level;
    level.rows = {"2 2 4 4", "3 2 B3 4", ". 3 3 ."};
    level.ships = {{2, 3}, {4, 3}, {3, 3}};
    level.pieceInfo = "5";
    return level;
}

// `Shipped`: the shipped calendar and ship levels instead of the board above.
template <int W, int H, bool Shipped = false>
class Shots : public ShipScreensFixture {
protected:
    Shots() requires(!Shipped) : ShipScreensFixture(W, H) {}
    Shots() requires Shipped : ShipScreensFixture(ShippedLevels{}, W, H) {}
    void SetUp() override {
        if (const std::string why = shots.Open(W, H); !why.empty()) GTEST_SKIP() << why;
        if constexpr (Shipped) {
            Driver().Clock().SetLocal(2026, 7, 21, 18, 30, 0, -14400);
            PlayerInfoCtrl::SaveLevel(6);
        } else {
            WriteLevels({Board()});
        }
    }
    void Shoot(const std::string& name) {
        Driver().StepFrames(30);  // opening animations end
        ASSERT_TRUE(shots.Write(GetEngine(), "ship_screen_" + name + ".png"));
    }
    OffscreenShots shots;
};
using ShipScreensShotTest = Shots<768, 1425>;
using ShipScreensWideShotTest = Shots<1280, 720>;
using ShipMenuShotTest = Shots<768, 1425, true>;
using ShipMenuWideShotTest = Shots<1280, 720, true>;

// The ship menu of 21 July: days won, days missed, today, days to come, the first box ready.
void OpenTheMenuOnAPlayedMonth(HeadlessDriver& driver) {
    ASSERT_TRUE(driver.LoadScene("Start"));
    driver.StepFrames(2);
    PlayerInfoCtrl::CheckShipMainMonthId();
    for (int day : {1, 2, 3, 5, 8, 9, 13})
        PlayerInfoCtrl::SetShipMainDailyLevelDayState(
            day, static_cast<int>(DailyDayLevelState::HasDone));
    ASSERT_TRUE(TapUi(driver, "Canvas/StartView/Main/Bottom/DailyBtn"));
    driver.StepSeconds(0.5);
    ASSERT_NE(ShipStartView::Instance(), nullptr);
}

// The level's own screens, one after the other over the board.
TEST_F(ShipScreensShotTest, LevelScreens) {
    PlayLevel(0);
    ASSERT_NE(ShipUnlockRoleTypeView::Instance(), nullptr);
    Shoot("new_role");
    ShipUnlockRoleTypeView::Instance()->OnClickContinue();
    Shoot("game");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipGameSceneView/Top/TipBtn"));
    Shoot("tips");
    Driver().StepSeconds(1.1);
    ShipTipsView::CloseView();
    ASSERT_TRUE(ShipGameSceneView::Instance()->OnBack());
    Shoot("return_confirm");
    ShipReturnConfirmView::CloseView();
    ShipFailView::OpenView(0);
    Shoot("fail_stuck");
    ShipFailView::CloseView();
    ShipFinishView::OpenView();
    Driver().StepSeconds(0.7);
    Shoot("finish");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFinishView/ContinueAnim/Continue"));
    Driver().StepSeconds(0.55);
    Shoot("finish_coins");
}

// The loss screen in Arabic.
TEST_F(ShipScreensShotTest, FailInArabic) {
    PlayerInfoCtrl::SetLanguageType(LocalizationType::ARA);
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ARA));
    PlayLevel(0);
    ShipUnlockRoleTypeView::CloseView();
    ShipFailView::OpenView(1);
    Shoot("fail_bomb_ara");
}

// The crystal screen mid-flight, the new picture, and the album.
TEST_F(ShipScreensShotTest, IslandScreens) {
    PlayLevel(0);
    ShipUnlockRoleTypeView::CloseView();
    PlayerInfoCtrl::SetShipCollectIndex("0-4");
    ShipCollectData::CheckCollectInfo();
    ShipCollectData::AddCollect(30);
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ASSERT_NE(ShipCollectGet::OpenView(), nullptr);
    Driver().StepFrames(2);
    const glm::vec2 ship =
        UiCentre(*Ui("Canvas/ShipCollectGet/Content/Ship/ScaleRate/Offset/CarImg"));
    Shoot("crystal_start");
    Driver().TouchBegin(ship);
    Driver().StepSeconds(0.35);
    Shoot("crystal_flight");
    ASSERT_TRUE(Driver().StepUntil([] { return ShipCollectNewView::Instance() != nullptr; }, 15));
    Driver().TouchEnd(ship);
    Shoot("collect_new");
    ShipCollectNewView::CloseView();
    ShipCollectView::OpenView();
    Shoot("album");
}

// The ship menu, its gift pop-up, the gift's reward and the ship skin page.
TEST_F(ShipMenuShotTest, MenuScreens) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMenuOnAPlayedMonth(Driver()));
    Shoot("menu");
    ShipStartView::Instance()->OnClickGift(1);
    Shoot("menu_gift_info");
    ShipStartView::Instance()->OnClickGiftBoxInfoBg();
    ShipStartView::Instance()->OnClickGift(0);
    Shoot("menu_gift_reward");
    PlayerInfoCtrl::SaveCoinCount(2000);
    ShipSkinView::OpenView();
    Shoot("skin");
}

// The ship menu at a wide window.
TEST_F(ShipMenuWideShotTest, Menu) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMenuOnAPlayedMonth(Driver()));
    Shoot("wide_menu");
}

// The in-game and win screens at a wide window.
TEST_F(ShipScreensWideShotTest, GameAndFinish) {
    PlayLevel(0);
    ShipUnlockRoleTypeView::CloseView();
    Shoot("wide_game");
    ShipFinishView::OpenView();
    Driver().StepSeconds(0.7);
    Shoot("wide_finish");
}

}  // namespace
