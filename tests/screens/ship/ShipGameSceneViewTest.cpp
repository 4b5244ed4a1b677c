#include "screens/ship/ShipGameSceneView.h"

#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipScreensHost.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

ShipTestLevel Simple(const std::string& pieceInfo = "") {
    ShipTestLevel level;
    level.rows = {"2 2 2", ". . ."};
    level.ships = {{2, 3}};
    level.pieceInfo = pieceInfo;
    return level;
}

class ShipGameSceneViewTest : public ShipScreensFixture {};

// The level's scene installs the screens and opens the in-game screen; the guide shows on the
// first ship level ever and not on the next.
TEST_F(ShipGameSceneViewTest, GuideOnFirstLevelOnly) {
    WriteLevels({Simple(), Simple()});
    PlayLevel(0);
    ASSERT_NE(ShipGameSceneView::Instance(), nullptr);
    EXPECT_TRUE(UiShown("Canvas/ShipGameSceneView/Top/Guide"));
    EXPECT_TRUE(UiShown("Canvas/ShipGameSceneView/Top/GuideTip"));
    EXPECT_FALSE(UiShown("Canvas/ShipGameSceneView/Bottom/SceneTip"));
    PlayLevel(1);
    ASSERT_NE(ShipGameSceneView::Instance(), nullptr);
    EXPECT_FALSE(UiShown("Canvas/ShipGameSceneView/Top/Guide"));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// The tips button opens the level's tip and hides the guide; the tip cannot be closed during
// its first second, and closes after it.
TEST_F(ShipGameSceneViewTest, TipOpensAndClosesOnlyAfterASecond) {
    ShipTestLevel level = Simple();
    WriteLevels({level});
    // The level record names tip 5 (the bomb).
    {
        std::ofstream(Root() + "/Config/shiplevelconfig.json")
            << R"({"TotalConfig": [{"name": "test0", "coin": 25, "tipStr": "5"}]})";
    }
    PlayLevel(0);
    EXPECT_EQ(ShipGameSceneView::Instance()->TipType(), 5);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipGameSceneView/Top/TipBtn"));
    ShipTipsView* tip = ShipTipsView::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Shown(), 5);
    EXPECT_EQ(UiText("Canvas/ShipTipsView/OpenAnim/Text"),
              "A lit bomb counts down with every move. Clear it before it goes off!");
    EXPECT_FALSE(UiShown("Canvas/ShipGameSceneView/Top/Guide"));
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipTipsView/OpenAnim/CloseBtn"));
    Driver().StepFrame();
    EXPECT_NE(ShipTipsView::Instance(), nullptr);  // too early
    Driver().StepSeconds(1.0);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipTipsView/OpenAnim/CloseBtn"));
    Driver().StepFrame();
    EXPECT_EQ(ShipTipsView::Instance(), nullptr);
    EXPECT_FALSE(ShipTipsView::canClose);
}

// The back key on the in-game screen asks first; keep playing stays, give up leaves.
TEST_F(ShipGameSceneViewTest, BackAsksBeforeLeaving) {
    WriteLevels({Simple()});
    PlayLevel(0);
    ASSERT_TRUE(ShipGameSceneView::Instance()->OnBack());
    ShipReturnConfirmView* confirm = ShipReturnConfirmView::Instance();
    ASSERT_NE(confirm, nullptr);
    // A second press closes the question, as every dialog does.
    EXPECT_TRUE(confirm->OnBack());
    Driver().StepFrame();
    EXPECT_EQ(ShipReturnConfirmView::Instance(), nullptr);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipGameSceneView/Top/ReturnBtn"));
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipReturnConfirmView/OpenAnim/KeepPlaying"));
    Driver().StepFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipGameSceneView/Top/ReturnBtn"));
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipReturnConfirmView/OpenAnim/GiveUp"));
    EXPECT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 1));
}

// A passenger kind named by the level record is presented the first time only; continue
// closes it and the level goes on.
TEST_F(ShipGameSceneViewTest, NewPassengerKindPresentedOnce) {
    WriteLevels({Simple("3:2"), Simple("3"), Simple("0")});
    PlayLevel(0);
    ShipUnlockRoleTypeView* view = ShipUnlockRoleTypeView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RoleType(), 3);
    EXPECT_EQ(UiText("Canvas/ShipUnlockRoleTypeView/OpenAnim/NameBg/RoleName"),
              "Chained Passenger");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipUnlockRoleTypeView/OpenAnim/Continue"));
    Driver().StepFrame();
    EXPECT_EQ(ShipUnlockRoleTypeView::Instance(), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    PlayLevel(1);
    EXPECT_EQ(ShipUnlockRoleTypeView::Instance(), nullptr);
    PlayLevel(2);
    EXPECT_EQ(ShipUnlockRoleTypeView::Instance(), nullptr);
}

// What a level record's pieceInfo names.
TEST(ShipUnlockRoleType, RoleTypeOf) {
    struct Case {
        const char* info;
        int kind;
    };
    for (const Case& c : {Case{"3:2", 3}, Case{"6", 6}, Case{"1:", 1}, Case{"", 0}, Case{"0:4", 0},
                          Case{"7", 0}, Case{"-1", 0}}) {
        EXPECT_EQ(ShipUnlockRoleTypeView::RoleTypeOf(c.info), c.kind) << c.info;
    }
    LogCapture logs;
    EXPECT_EQ(ShipUnlockRoleTypeView::RoleTypeOf("x:1"), 0);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

// A screens object installed before the scene (a recording one) stays in place.
TEST_F(ShipGameSceneViewTest, EarlierInstalledScreensStay) {
    struct Quiet : IShipScreens {
        int opened = 0;
        void OpenGameSceneView() override { ++opened; }
        void OpenFinishView() override {}
        void OpenFailView(int) override {}
        void ShowBannerAd() override {}
    } quiet;
    ShipScreens::Installation installed(&quiet);
    WriteLevels({Simple()});
    PlayLevel(0);
    EXPECT_EQ(quiet.opened, 1);
    EXPECT_EQ(ShipGameSceneView::Instance(), nullptr);
}

}  // namespace
