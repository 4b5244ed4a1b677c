#include "screens/main/GameSceneView.h"

#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "bus/HelicopterEx.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/ViewParts.h"

#include <gtest/gtest.h>

namespace {
const std::string kView = "Canvas/GameSceneView/";
const std::string kButtons = kView + "Bottom/BottomBg/";

class GameSceneViewTest : public GameScreensFixture {};

// The screen opens with the board, every part found: the level caption, the boosters drawn
// from the profile, the level picture at its share of the canvas height, the probe collider
// gone.
TEST_F(GameSceneViewTest, OpensWithTheBoardBoundToItsTemplate) {
    PlayerInfoCtrl::SaveItemCount(ItemType::BusColor, 3);
    StartLevel(kBenchLevel);
    GameSceneView* view = GameSceneView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, GameSceneView::kPath), 0);
    EXPECT_EQ(TextAt(kView + "Top/LevelText"), "LEVEL 8");
    EXPECT_TRUE(ShownAt(kButtons + "BusColorBtn/NumBg"));
    EXPECT_EQ(TextAt(kButtons + "BusColorBtn/NumBg/Count"), "3");
    EXPECT_FALSE(ShownAt(kButtons + "BusColorBtn/Add"));
    EXPECT_FALSE(ShownAt(kButtons + "PassengerColorBtn/NumBg"));
    EXPECT_TRUE(ShownAt(kButtons + "PassengerColorBtn/Add"));
    EXPECT_EQ(view->CachedCount(ItemType::BusColor), 3);
    EXPECT_EQ(TextAt(kView + "ProgIconBg/ProgTxt"), "0%");
    EXPECT_FLOAT_EQ(ViewParts::Fill(GameObject::Find(kView + "ProgIconBg/Mask")), 1.0f);
    EXPECT_NEAR(ViewParts::Anchored(GameObject::Find(kView + "ProgIconBg")).y,
                0.21894737f * Canvas::kDesignHeight, 0.5f);
    EXPECT_EQ(GameObject::Find("HelicopterPosCheck"), nullptr);
}

// The first level has no booster bar.
TEST_F(GameSceneViewTest, FirstLevelHasNoBoosters) {
    StartLevel(kTutorialLevel);
    EXPECT_EQ(TextAt(kView + "Top/LevelText"), "LEVEL 1");
    EXPECT_FALSE(ShownAt(kView + "Bottom/BottomBg"));
}

// A booster with a count starts on a tap: count down (saved), the use counted; a second tap
// while it runs is ignored.
TEST_F(GameSceneViewTest, BoosterTapUsesOneAndIgnoresTheNextWhileActive) {
    PlayerInfoCtrl::SaveItemCount(ItemType::PassengerColor, 2);
    GameLogic& logic = StartLevel(kBenchLevel);
    ASSERT_TRUE(Tap(kButtons + "PassengerColorBtn"));
    EXPECT_TRUE(logic.Boosters().passengerColorState);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 1);
    EXPECT_EQ(TextAt(kButtons + "PassengerColorBtn/NumBg/Count"), "1");
    EXPECT_EQ(Events("itemtimes/1"), 1);
    ASSERT_TRUE(Tap(kButtons + "PassengerColorBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 1);
    EXPECT_EQ(Events("itemtimes/1"), 1);
    EXPECT_EQ(ItemBuyView::Instance(), nullptr);
}

// The helicopter booster shows its hint until a bus was handed to it, which also closes the
// button's animation.
TEST_F(GameSceneViewTest, HelicopterHintAndAnimation) {
    PlayerInfoCtrl::SaveItemCount(ItemType::DirBoard, 1);
    GameLogic& logic = StartLevel(kBenchLevel);
    ASSERT_TRUE(StepUntil([&] { return logic.Helicopter() && logic.Helicopter()->IsFree(); }, 10));
    Animator* anim = GameObject::Find(kButtons + "VipItemBtn")->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(StepUntil([&] { return anim->CurrentState() == "Open"; }, 5))
        << anim->CurrentState();
    ASSERT_TRUE(Tap(kButtons + "VipItemBtn"));
    EXPECT_TRUE(logic.Boosters().dirBoardItemState);
    EXPECT_TRUE(ShownAt(kView + "Top/DirBoardTip"));
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 0);
    TapBus(4);
    EXPECT_FALSE(ShownAt(kView + "Top/DirBoardTip"));
    EXPECT_TRUE(StepUntil([&] { return anim->CurrentState() == "Close"; }, 1));
}

// A booster at 0 opens the purchase; bought, it is used at once, so the count shown stays 0.
TEST_F(GameSceneViewTest, EmptyBoosterIsBoughtAndUsedAtOnce) {
    PlayerInfoCtrl::SaveCoinCount(1000);
    GameLogic& logic = StartLevel(kBenchLevel);
    ASSERT_TRUE(Tap(kButtons + "BusColorBtn"));
    ASSERT_NE(ItemBuyView::Instance(), nullptr);
    EXPECT_FALSE(logic.Boosters().Any());
    Driver().StepFrame();
    ASSERT_TRUE(Tap("Canvas/ItemBuyView/OpenAnim/BuyBtn"));
    Driver().StepFrame();
    EXPECT_EQ(ItemBuyView::Instance(), nullptr);
    EXPECT_TRUE(logic.Boosters().busColorState);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 100);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 0);
    EXPECT_TRUE(ShownAt(kButtons + "BusColorBtn/Add"));
}

// The level picture fills as passengers leave.
TEST_F(GameSceneViewTest, LevelPictureFollowsTheQueue) {
    GameLogic& logic = StartLevel(kBenchLevel);
    ASSERT_TRUE(PlayUntil([&] { return logic.GetLevelCompleteRate() > 0.2f; }, 120));
    Driver().StepFrame();
    const float rate = logic.GetLevelCompleteRate();
    EXPECT_NEAR(ViewParts::Fill(GameObject::Find(kView + "ProgIconBg/Mask")), 1.0f - rate, 1e-4);
    EXPECT_EQ(TextAt(kView + "ProgIconBg/ProgTxt"),
              std::to_string(static_cast<int>(rate * 100 + 1e-6f)) + "%");
}

// The back key asks whether to give up the level.
TEST_F(GameSceneViewTest, BackKeyOpensTheReturnConfirmation) {
    StartLevel(kBenchLevel);
    EXPECT_TRUE(GameSceneView::Instance()->OnBack());
    EXPECT_NE(ReturnConfirmView::Instance(), nullptr);
}

// A template without its parts: one warning per missing part, and every call still works.
TEST_F(GameSceneViewTest, BareTemplateWarnsAndKeepsWorking) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* bare = GameObject::Create("GameSceneView");
    bare->SetParent(canvas, false);
    GameSceneView& view = bare->AddComponent<GameSceneView>();
    EXPECT_GE(Logs().Count(LogLevel::Warning, "UI/GameScene/GameSceneView: the template has no"),
              10);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "the template has no \"Top/LevelText\""), 1);
    view.SetItemCount();
    view.FlushIconProg();
    view.ShowVipItemBtnAnim("Open");
    view.HideDirBoardTip();
    view.OnClickBusColorBtn();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
}  // namespace
