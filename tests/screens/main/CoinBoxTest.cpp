#include "screens/main/CoinBox.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ViewParts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class CoinBoxTest : public EngineFixture {};

// The box writes the stored coins in the short format, and never a negative count.
TEST_F(CoinBoxTest, ShowsTheCoinsInTheShortFormat) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = Resources::Instantiate(CoinBox::kPath, canvas);
    ASSERT_NE(box, nullptr);
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999999, "999999"},    {1000000, "1M"},
        {1234567, "1.2M"}, {2147483647, "2.14B"}, {-40, "0"}};
    for (auto [coins, shown] : cases) {
        PlayerInfoCtrl::SaveCoinCount(coins);
        box->GetComponent<CoinBox>()->Refresh();
        EXPECT_EQ(ViewParts::ShownText(box->FindChild("CoinCount")), shown) << coins;
        EXPECT_EQ(CoinBox::Format(coins), shown);
    }
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
}

// A box without its count logs one warning and keeps working.
TEST_F(CoinBoxTest, ABoxWithoutItsCountWarnsOnce) {
    GameObject* bare = GameObject::Create("CoinInfo");
    CoinBox& box = bare->AddComponent<CoinBox>();
    box.Refresh();
    box.Refresh();
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "CoinCount"), 1);
}
}  // namespace
