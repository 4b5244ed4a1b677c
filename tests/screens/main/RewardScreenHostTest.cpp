#include "screens/main/RewardScreenHost.h"

#include "online/RewardScreen.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/RewardView.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class RewardScreenHostTest : public EngineFixture {};

// Gift-code rewards open the reward screen while the start scene lives; one granted while the
// screen is already up is credited at once instead of being lost; the screen is no longer
// installed once its carrier is gone.
TEST_F(RewardScreenHostTest, GrantedRewardsOpenTheScreenOrAreCreditedDirectly) {
    PlayerInfoCtrl::SaveLevel(4);
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrame();
    ASSERT_TRUE(RewardScreen::IsInstalled());
    const int coins = PlayerInfoCtrl::GetCoinCount();
    RewardScreen::Get().Open({{4, 50}, {9, 1}, {0, -2}});
    Driver().StepFrame();
    ASSERT_NE(RewardView::Instance(), nullptr);
    EXPECT_EQ(RewardView::Instance()->Reward(), (std::map<int, int>{{4, 50}}));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coins);

    RewardScreen::Get().Open({{1, 2}});
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 2);
    EXPECT_EQ(RewardView::Instance()->Reward(), (std::map<int, int>{{4, 50}}));

    GameObject::Destroy(GameObject::Find("MainDialogs"));
    Driver().StepFrame();
    EXPECT_FALSE(RewardScreen::IsInstalled());
}
}  // namespace
