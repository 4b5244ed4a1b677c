// The toolkit's sample view (tests/fixtures/platform/ui/UI/Sample/ToolkitSample, also the view
// the renderer pictures) builds cleanly and lays out as drawn.
#include "game/GameComponents.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawList.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
HeadlessDriver::Options SampleOptions() {
    HeadlessDriver::Options o;
    o.resourcesRoot = std::string(BUSPIER_TEST_FIXTURES) + "/platform/ui";
    return o;
}

class ToolkitSampleTest : public EngineFixture {
protected:
    ToolkitSampleTest() : EngineFixture(SampleOptions()) { RegisterGameComponents(); }
};

// Every element builds without a complaint; the nested canvas draws last; the list's rows are
// laid out inside the clipped scroll view; tabs switch by tap.
TEST_F(ToolkitSampleTest, BuildsDrawsAndReacts) {
    GameObject* view = Resources::Instantiate("UI/Sample/ToolkitSample");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
    Driver().StepFrame();

    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_FALSE(list.batches.empty());
    EXPECT_EQ(list.batches.back().sortingOrder, 16);
    EXPECT_EQ(list.batches.back().kind, UiDrawBatch::Kind::Text);
    EXPECT_GE(list.TextBatchCount(), 6 + 3 + 3);
    int clippedTexts = 0;
    for (const auto& b : list.batches)
        clippedTexts += b.kind == UiDrawBatch::Kind::Text && b.clipped;
    EXPECT_EQ(clippedTexts, 6);

    auto* content = view->FindChild("Panel/Scroll/Content")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(content->Height(), 10 + 6 * 90 + 5 * 10 + 10);

    Toggle* shop = view->FindChild("Panel/Tabs/Tab1")->GetComponent<Toggle>();
    const auto c = shop->GetComponent<RectTransform>()->GetWorldCorners();
    Driver().Tap((glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f);
    EXPECT_TRUE(shop->IsOn());
    EXPECT_FALSE(view->FindChild("Panel/Tabs/Tab0")->GetComponent<Toggle>()->IsOn());
}
}  // namespace
