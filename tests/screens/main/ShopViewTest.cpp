#include "screens/main/ShopView.h"

#include "StartScreenFixture.h"
#include "platform/ui/ScrollRect.h"
#include "screens/main/ShopViewCoinItem.h"

namespace {
class ShopViewTest : public StartScreenFixture {};

// The coin box opens the shop on its free coins, and the request is used once.
TEST_F(ShopViewTest, TheCoinBoxOpensTheShopAtTheFreeCoins) {
    StartView* view = OpenStart(3, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Tap("Common/TopInfo/CoinInfo"));
    ShopView* shop = At("Shop")->GetComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->FreeCoinItem(), nullptr);
    EXPECT_EQ(shop->FreeCoinItem()->slot, 0);
    EXPECT_FALSE(view->shopFlowToCoin);
    EXPECT_TRUE(Shown("Shop/Scroll/ViewPort/Content/FreeCoin"));
    // Tapping the box again while the shop is open asks for nothing.
    ASSERT_TRUE(Tap("Common/TopInfo/CoinInfo"));
    EXPECT_FALSE(view->shopFlowToCoin);
}
}  // namespace
