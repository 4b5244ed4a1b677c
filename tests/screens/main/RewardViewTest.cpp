#include "screens/main/RewardView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ItemFlyIn.h"
#include "shell/UIImageSpriteSet.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
constexpr const char* kView = "Canvas/RewardView";

class RecordingFlyIn final : public IItemFlyIn {
public:
    void Fly(const std::vector<Item>& items, const std::vector<GameObject*>& from) override {
        std::vector<std::pair<int, int>> got;
        for (const Item& i : items) got.emplace_back(i.itemType, i.itemCount);
        calls.push_back(got);
        starts = from;
    }
    std::vector<std::vector<std::pair<int, int>>> calls;
    std::vector<GameObject*> starts;
};

class RewardViewTest : public EngineFixture {
protected:
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
    RecordingFlyIn flyIn;
    ItemFlyIn::Installation install{&flyIn};
};

// The rewards show in the map's order, boosters small and coins large; the claim hands them
// in that order, each from its own entry, to the fly-in, once even for a double tap, and the
// callback runs once.
TEST_F(RewardViewTest, ClaimHandsTheItemsInOrderAndRunsTheCallbackOnce) {
    const int coins = PlayerInfoCtrl::GetCoinCount();
    int called = 0;
    RewardView::OpenView({{4, 300}, {0, 2}, {2, 1}}, [&] { ++called; });
    Driver().StepFrame();
    RewardView* view = RewardView::Instance();
    ASSERT_NE(view, nullptr);
    const auto& entries = view->RewardsTran();
    ASSERT_EQ(entries.size(), 3u);
    const struct {
        const char* sprite;
        float scale;
        const char* count;
    } shown[] = {
        {"ItemType0", 0.5f, "x2"}, {"ItemType2", 0.5f, "x1"}, {"ItemType4Mult", 1.0f, "x300"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* icon = entries[i]->FindChild("IconImg");
        EXPECT_EQ(icon->GetComponent<UIImageSpriteSet>()->SpriteName(), shown[i].sprite);
        EXPECT_FLOAT_EQ(icon->transform().LocalScale().x, shown[i].scale);
        EXPECT_EQ(entries[i]->FindChild("Count")->GetComponent<Text>()->GetText(), shown[i].count);
    }
    const std::vector<GameObject*> expectedStarts{entries[0].Get(), entries[1].Get(),
                                                  entries[2].Get()};

    // A double tap: both presses land before the closed screen is gone.
    Button* claim = GameObject::Find(std::string(kView) + "/GetBtn")->GetComponent<Button>();
    claim->Press();
    claim->Press();
    ASSERT_EQ(flyIn.calls.size(), 1u);
    EXPECT_EQ(flyIn.calls[0], (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}, {4, 300}}));
    EXPECT_EQ(flyIn.starts, expectedStarts);
    EXPECT_EQ(called, 1);
    Driver().StepFrames(3);
    EXPECT_EQ(RewardView::Instance(), nullptr);
    EXPECT_EQ(called, 1);
    // The fly-in credits; the screen did not.
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coins);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// A second reward while one is shown is not shown; closing without claiming credits and flies
// nothing but still runs the callback, once.
TEST_F(RewardViewTest, SecondOpenIsIgnoredAndClosingWithoutClaimGivesNothing) {
    int first = 0, second = 0;
    RewardView::OpenView({{1, 3}}, [&] { ++first; });
    RewardView::OpenView({{4, 999}}, [&] { ++second; });
    Driver().StepFrame();
    ASSERT_NE(RewardView::Instance(), nullptr);
    EXPECT_EQ(RewardView::Instance()->Reward(), (std::map<int, int>{{1, 3}}));
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/CloseBtn"));
    RewardView::CloseView();  // already closed: nothing more runs
    Driver().StepFrame();
    EXPECT_TRUE(flyIn.calls.empty());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor), 0);
}

// A reward screen that dies with its scene does not run its callback in a later scene.
TEST_F(RewardViewTest, ScreenDyingWithItsSceneDropsItsCallback) {
    int called = 0;
    RewardView::OpenView({{0, 1}}, [&] { ++called; });
    Driver().StepFrame();
    ASSERT_TRUE(Driver().LoadScene("Game"));
    Driver().StepFrame();
    EXPECT_EQ(RewardView::Instance(), nullptr);
    RewardView::CloseView();
    EXPECT_EQ(called, 0);
}

}  // namespace
