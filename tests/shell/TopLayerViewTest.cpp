#include "shell/TopLayerView.h"

#include "config/ConfigCtrl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ViewManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class TopLayerViewTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    std::string FloatingShown() {
        GameObject* bg = TopLayerView::MyView()->floatingTextObj();
        if (!bg->ActiveSelf()) return "";
        return bg->FindChild("Text")->GetComponent<Text>()->GetText();
    }
};

// Two floating texts within 1.2 s: only the first is shown, and it goes after 1.2 s.
TEST_F(TopLayerViewTest, SecondTextWithinShowTimeIsDropped) {
    TopLayerView::FloatingText("notEnoughScore");
    ASSERT_NE(TopLayerView::MyView(), nullptr);
    EXPECT_EQ(FloatingShown(), "Not enough coins!");
    Driver().StepSeconds(0.5);
    TopLayerView::FloatingTextRaw("second");
    EXPECT_EQ(FloatingShown(), "Not enough coins!");
    Driver().StepSeconds(0.75);
    EXPECT_EQ(FloatingShown(), "");
    TopLayerView::FloatingTextRaw("third");
    EXPECT_EQ(FloatingShown(), "third");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// The layer opens once, at the fixed layer 200, and is forgotten when destroyed.
TEST_F(TopLayerViewTest, LayerIsMadeOnceAt200) {
    TopLayerView::FloatingTextRaw("a");
    GameObject* layer = TopLayerView::MyViewObj();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetComponent<Canvas>()->sortingOrder, 200);
    TopLayerView::FloatingItems({{0, 2}});
    EXPECT_EQ(TopLayerView::MyViewObj(), layer);
    TopLayerView::FloatingTextRaw("");  // nothing, and no new layer
    GameObject::Destroy(layer);
    Driver().StepFrame();
    EXPECT_EQ(TopLayerView::MyView(), nullptr);
    TopLayerView::FloatingTextRaw("b");
    EXPECT_NE(TopLayerView::MyViewObj(), nullptr);
}

// Item rows are made as needed and reused; rows beyond the list hide; the panel hides after
// 1.2 s and the flag clears.
TEST_F(TopLayerViewTest, FloatingItemsReuseRows) {
    TopLayerView::FloatingItems({{0, 3}, {4, 250}});
    GameObject* panel = TopLayerView::MyView()->floatingItemsObj();
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(TopLayerView::ShowItemFloating());
    auto activeRows = [&] {
        std::vector<std::string> counts;
        for (int i = 0; i < panel->ChildCount(); ++i) {
            GameObject* row = panel->GetChild(i);
            if (row->ActiveSelf())
                counts.push_back(row->FindChild("ItemCount")->GetComponent<Text>()->GetText());
        }
        return counts;
    };
    EXPECT_EQ(activeRows(), (std::vector<std::string>{"x3", "x250"}));
    const int made = panel->ChildCount();
    TopLayerView::FloatingItems({{1, 1}});
    EXPECT_EQ(activeRows(), (std::vector<std::string>{"x1"}));
    EXPECT_EQ(panel->ChildCount(), made);
    Driver().StepSeconds(1.25);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(TopLayerView::ShowItemFloating());
}
}  // namespace
