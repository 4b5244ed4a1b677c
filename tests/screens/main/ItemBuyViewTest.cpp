#include "screens/main/ItemBuyView.h"

#include "GameScreensFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/TopLayerView.h"

#include <gtest/gtest.h>

namespace {
const std::string kDialog = "Canvas/ItemBuyView/OpenAnim/";

class ItemBuyViewTest : public GameScreensFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void Open(ItemType type) {
        ItemBuyView::OpenView(type, [this] { ++callbacks; });
        ASSERT_NE(ItemBuyView::Instance(), nullptr);
        Driver().StepFrame();
    }
    int callbacks = 0;
};

// Each booster's dialog shows its own title, tip, icon and the 900-coin price, and the coins.
TEST_F(ItemBuyViewTest, ShowsTheBoosterOfferedTable) {
    PlayerInfoCtrl::SaveCoinCount(1234567);
    const std::vector<std::pair<ItemType, std::string>> cases = {
        {ItemType::BusColor, "Shuffle"},
        {ItemType::PassengerColor, "Passenger Sort"},
        {ItemType::DirBoard, "Helicopter"}};
    for (const auto& [type, title] : cases) {
        Open(type);
        EXPECT_EQ(TextAt(kDialog + "Bg/TitleText"), title);
        EXPECT_EQ(TextAt(kDialog + "BuyBtn/Group/PriceText"), "900 ");
        EXPECT_EQ(TextAt(kDialog + "CoinInfo/CoinCount"), "1.2M");
        EXPECT_FALSE(TextAt(kDialog + "TipText").empty());
        EXPECT_EQ(ItemBuyView::Instance()->price, 900);
        ItemBuyView::CloseView();
        Driver().StepFrame();
    }
    EXPECT_EQ(Logs().Count(LogLevel::Warning, ItemBuyView::kPath), 0);
}

// Buying with coins: 900 coins go, one booster comes, the cloud record is saved at once, the
// callback runs once and the dialog closes.
TEST_F(ItemBuyViewTest, BuyWithCoins) {
    PlayerInfoCtrl::SaveCoinCount(950);
    Open(ItemType::DirBoard);
    ASSERT_TRUE(Tap(kDialog + "BuyBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 50);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(cloud.Count("item_purchase_reward"), 1);
    EXPECT_EQ(Events("1000012 UseItemWithCoin3"), 1);
    Driver().StepFrame();
    EXPECT_EQ(ItemBuyView::Instance(), nullptr);
}

// Too few coins: the message, and nothing else changes; the dialog stays.
TEST_F(ItemBuyViewTest, NotEnoughCoins) {
    PlayerInfoCtrl::SaveCoinCount(899);
    Open(ItemType::BusColor);
    ASSERT_TRUE(Tap(kDialog + "BuyBtn"));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 899);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 0);
    EXPECT_EQ(callbacks, 0);
    ASSERT_NE(TopLayerView::MyView(), nullptr);
    EXPECT_EQ(TextAt("Canvas/TopLayerView/FloatingBg/Text"), "Not enough coins!");
    Driver().StepFrame();
    EXPECT_NE(ItemBuyView::Instance(), nullptr);
}

// Closing grants nothing and runs no callback; the video grants at once and runs it once.
TEST_F(ItemBuyViewTest, VideoGrantsAndCloseKeepsTheCallback) {
    Open(ItemType::PassengerColor);
    ASSERT_TRUE(Tap(kDialog + "CloseBtn"));
    Driver().StepFrame();
    EXPECT_EQ(ItemBuyView::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 0);
    EXPECT_EQ(callbacks, 0);
    Open(ItemType::PassengerColor);
    ASSERT_TRUE(Tap(kDialog + "VideoBtn"));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 1);
    EXPECT_EQ(Events("1000008 UseItemWithAd2"), 1);
    EXPECT_EQ(cloud.Count("item_purchase_reward"), 1);
}

// The back key closes the dialog without granting.
TEST_F(ItemBuyViewTest, BackKeyCloses) {
    Open(ItemType::BusColor);
    EXPECT_TRUE(ItemBuyView::Instance()->OnBack());
    Driver().StepFrame();
    EXPECT_EQ(ItemBuyView::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 0);
}
}  // namespace
