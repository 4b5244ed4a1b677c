#include "screens/main/ShopViewCoinItem.h"

#include "StartScreenFixture.h"
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"

#include <gmock/gmock.h>

namespace {
class ShopViewCoinItemTest : public StartScreenFixture {
protected:
    static constexpr const char* kItem = "Shop/Scroll/ViewPort/Content/FreeCoin/";
    void OpenShop(int coins) {
        ASSERT_NE(OpenStart(3, coins), nullptr);
        ASSERT_TRUE(Tap("Bottom/BottomBtns/LeftToggle"));
    }
    std::string Item(const char* part) { return std::string(kItem) + part; }
};

// The free coins are taken once a day; the next local midnight offers them again.
TEST_F(ShopViewCoinItemTest, FreeCoinsOncePerDayAcrossMidnight) {
    Driver().Clock().SetLocal(2024, 3, 10, 23, 58, 0, 3600);
    OpenShop(50);
    EXPECT_EQ(TextAt(Item("CoinCount")), "x100");
    ASSERT_TRUE(Shown(Item("Btn/BtnText")));
    ASSERT_TRUE(Tap(Item("Btn")));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 150);
    EXPECT_EQ(TextAt("Common/TopInfo/CoinInfo/CoinCount"), "150");
    EXPECT_FALSE(Shown(Item("Btn/BtnText")));
    EXPECT_FALSE(Shown(Item("Btn/Img")));
    // Two minutes to midnight, counted in minutes and seconds (the tap itself takes frames).
    EXPECT_THAT(TextAt(Item("Btn/TimeText")), testing::AnyOf("2m 0s", "1m 59s"));
    ASSERT_TRUE(Tap(Item("Btn")));  // the same day: nothing
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 150);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"1000006 GetFreeCoin"});

    Driver().StepSeconds(125);  // past midnight
    ASSERT_TRUE(Shown(Item("Btn/BtnText")));
    ASSERT_TRUE(Tap(Item("Btn")));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 250);
}

// The amount and the entry follow the shop configuration.
TEST_F(ShopViewCoinItemTest, TheConfigurationSetsTheAmountOrHidesTheEntry) {
    struct Case {
        ShopConfig cfg;
        bool shown;
        const char* amount;
    };
    for (const Case& c : {Case{{250, false}, true, "x250"}, Case{{0, false}, true, "x100"},
                          Case{{-3, false}, true, "x100"}, Case{{100, true}, false, ""}}) {
        ConfigCtrl::ShopCfg = c.cfg;
        OpenShop(0);
        EXPECT_EQ(Shown("Shop/Scroll/ViewPort/Content/FreeCoin"), c.shown) << c.amount;
        if (c.shown) {
            EXPECT_EQ(TextAt(Item("CoinCount")), c.amount);
        }
    }
}
}  // namespace
