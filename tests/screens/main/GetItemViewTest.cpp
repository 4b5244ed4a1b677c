#include "screens/main/GetItemView.h"

#include "GameScreensFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const std::string kView = "Canvas/GetItemView/";

class GetItemViewTest : public GameScreensFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        start = GameObject::Create("RewardSpot");
        start->SetParent(canvas, false);
        start->transform().SetPosition({300, 500, 0});
    }
    GameObject* start = nullptr;
};

// Opened once, at the fixed layer 190; a second open keeps the same overlay.
TEST_F(GetItemViewTest, OpensOnceAt190) {
    GetItemView::OpenView();
    GetItemView* view = GetItemView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().GetComponent<Canvas>()->sortingOrder, 190);
    GetItemView::OpenView();
    EXPECT_EQ(GetItemView::Instance(), view);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, GetItemView::kPath), 0);
}

// Coins only: shown at the start with their count, burst and fly; credited only when they
// land (about 0.42 + 0.6 s), once, with the cloud record saved.
TEST_F(GetItemViewTest, CoinsAreCreditedOnlyOnLanding) {
    PlayerInfoCtrl::SaveCoinCount(10);
    GetItemView::OpenView();
    GetItemView::SetItems({Item(4, 250)}, {start});
    EXPECT_TRUE(ShownAt(kView + "Item4"));
    EXPECT_EQ(TextAt(kView + "Item4/ItemText"), "x250");
    EXPECT_NEAR(GameObject::Find(kView + "Item4")->transform().Position().x, 300, 0.01);
    Driver().StepSeconds(0.9);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 10);
    EXPECT_TRUE(GetItemView::Instance()->Flying());
    EXPECT_FALSE(ShownAt(kView + "Item4"));
    Driver().StepSeconds(0.2);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 260);
    EXPECT_FALSE(GetItemView::Instance()->Flying());
    EXPECT_EQ(cloud.Count("reward_view_claim"), 1);
    // The coins are back in their group, hidden, for the next reward.
    GameObject* group = GameObject::Find(kView + "FlyCoins");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ChildCount(), 6);
    Driver().StepSeconds(1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 260);
}

// Coins landing on a stock near the largest count fill it to the top rather than wrapping it
// round to a negative count, which would be stored as 0.
TEST_F(GetItemViewTest, ALandingNeverWrapsTheCount) {
    PlayerInfoCtrl::SaveCoinCount(std::numeric_limits<int>::max() - 5);
    GetItemView::OpenView();
    GetItemView::SetItems({Item(4, 250)}, {start});
    Driver().StepSeconds(1.1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), std::numeric_limits<int>::max());
}

// Items and coins together: the first flight to land credits the whole reward, once; each
// item reaches the item target.
TEST_F(GetItemViewTest, MixedRewardIsCreditedOnce) {
    GetItemView::OpenView();
    GameObject* other = GameObject::Create("OtherSpot");
    other->transform().SetPosition({100, 400, 0});
    GetItemView::SetItems({Item(0, 2), Item(4, 30), Item(2, 1)}, {start, other, start});
    Driver().StepSeconds(0.42 + 0.45);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 0);
    Driver().StepSeconds(0.1);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 2);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 30);
    Driver().StepSeconds(0.5);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 30);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 2);
    EXPECT_EQ(cloud.Count("reward_view_claim"), 1);
}

// A reward still in the air when the overlay goes is credited all the same; an item type the
// game does not have is left out with one warning.
TEST_F(GetItemViewTest, NothingIsLost) {
    GetItemView::OpenView();
    GetItemView::SetItems({Item(1, 3), Item(9, 5)}, {start, start});
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "reward item type 9"), 1);
    Driver().StepSeconds(0.2);
    GetItemView::CloseView();
    Driver().StepFrame();
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 3);
    EXPECT_EQ(cloud.Count("reward_view_claim"), 1);
}
}  // namespace
