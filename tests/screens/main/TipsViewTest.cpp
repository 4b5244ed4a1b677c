#include "screens/main/TipsView.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kButton = "Canvas/TipsView/OpenAnim/Animation/ConfirmBtn";

class TipsViewTest : public EngineFixture {
protected:
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
};

// The tip cannot be dismissed in its first second (a tap meant for the board), then it can;
// after a close the next tip is locked again.
TEST_F(TipsViewTest, LockedForOneSecondThenCloses) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TipsView::OpenView();
        Driver().StepSeconds(0.5);
        ASSERT_TRUE(TapUi(Driver(), kButton));
        Driver().StepFrame();
        EXPECT_NE(TipsView::Instance(), nullptr);
        Driver().StepSeconds(0.6);
        EXPECT_TRUE(TipsView::CanClose());
        ASSERT_TRUE(TapUi(Driver(), kButton));
        Driver().StepFrame();
        EXPECT_EQ(TipsView::Instance(), nullptr);
        EXPECT_FALSE(TipsView::CanClose());
    }
}

// The first level's tip keeps its own button text; later levels say "tipsBtn2".
TEST_F(TipsViewTest, ButtonTextFollowsTheLevel) {
    const struct {
        int level;
        const char* key;
    } cases[] = {{0, "tipsBtn1"}, {7, "tipsBtn2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerInfoCtrl::SaveLevel(c.level);
        TipsView::OpenView();
        Driver().StepFrame();
        GameObject* label = GameObject::Find(std::string(kButton) + "/BtnText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), ConfigCtrl::GetStringByKey(c.key));
        Driver().StepSeconds(1.1);
        TipsView::CloseView();
        Driver().StepFrame();
    }
}
}  // namespace
