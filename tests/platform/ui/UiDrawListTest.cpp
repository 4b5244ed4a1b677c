#include "platform/ui/UiDrawList.h"

#include "UiTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class UiDrawListTest : public EngineFixture {
protected:
    std::shared_ptr<Sprite> MakeSprite(const std::string& path) {
        auto s = std::make_shared<Sprite>();
        s->path = path;
        s->width = s->height = 8;
        return s;
    }
};

// Canvases draw in sorting order; same-texture neighbours share one batch; positions are
// screen pixels.
TEST_F(UiDrawListTest, OrderBatchesAndScreenPositions) {
    GameObject* root = MakeCanvas();
    GameObject* top = MakeCanvas("Top", 20, root);
    GameObject* low = MakeCanvas("Low", 10, root);
    auto a = MakeSprite("Sprite/A");
    auto b = MakeSprite("Sprite/B");
    MakeRect("T1", top, {10, 10})->AddComponent<Image>().SetSprite(b);
    MakeRect("L1", low, {100, 50}, {0, 0}, {0, 0}, {0, 0}, {0, 0})
        ->AddComponent<Image>()
        .SetSprite(a);
    MakeRect("L2", low, {10, 10})->AddComponent<Image>().SetSprite(a);

    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, a);
    EXPECT_EQ(list.batches[0].sortingOrder, 10);
    EXPECT_EQ(list.batches[0].vertices.size(), 12u);
    EXPECT_EQ(list.batches[1].texture, b);
    // L1 sits at the screen's bottom-left corner.
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].position.x, 0);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].position.y, 0);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[2].position.x, 100);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[2].position.y, 50);
}

// Row backgrounds separated by their labels share one batch; a background that a label covers
// must stay after it.
TEST_F(UiDrawListTest, BatchesAcrossNonOverlappingTexts) {
    GameObject* root = MakeCanvas();
    for (int i = 0; i < 3; ++i) {
        GameObject* row = MakeRect("Row" + std::to_string(i), root, {200, 50}, {0, 100.0f * i});
        row->AddComponent<Image>();
        Text& t = MakeRect("Label", row, {200, 50})->AddComponent<Text>();
        t.SetText("row");
    }
    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_EQ(list.batches.size(), 4u);  // one mesh batch, then three texts
    EXPECT_EQ(list.batches[0].vertices.size(), 18u);
    // A cover over the last label cannot join the first batch.
    MakeRect("Cover", root, {50, 50}, {0, 200})->AddComponent<Image>();
    BuildUiDrawList(list);
    ASSERT_EQ(list.batches.size(), 5u);
    EXPECT_EQ(list.batches.back().kind, UiDrawBatch::Kind::Mesh);
    EXPECT_EQ(list.batches.back().vertices.size(), 6u);
}

// On a half-size screen the canvas scales by 0.5 and everything lands in the smaller pixels.
TEST_F(UiDrawListTest, ScreenScaling) {
    GetEngine().GetInput().screenWidth = 384;
    GetEngine().GetInput().screenHeight = 712;
    GameObject* root = MakeCanvas();
    MakeRect("Full", root, {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<Image>();
    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_NEAR(list.batches[0].vertices[2].position.x, 384, 1e-3);
    EXPECT_NEAR(list.batches[0].vertices[2].position.y, 712, 1e-3);
}

// Tints, colours and group alpha multiply into the vertex colour; zero alpha draws nothing.
TEST_F(UiDrawListTest, ColoursAndGroupAlpha) {
    GameObject* root = MakeCanvas();
    GameObject* panel = MakeRect("Panel", root, {10, 10});
    CanvasGroup& group = panel->AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Image& img = MakeRect("Img", panel, {10, 10})->AddComponent<Image>();
    img.SetColor({1, 0, 0, 0.8f});
    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].color.a, 0.4f);
    group.alpha = 0;
    BuildUiDrawList(list);
    EXPECT_TRUE(list.batches.empty());
}

// Text is laid out in rectangle space with a transform to the screen; masks clip batches.
TEST_F(UiDrawListTest, TextAndClip) {
    GameObject* root = MakeCanvas();
    GameObject* port = MakeRect("Port", root, {200, 100});
    port->AddComponent<RectMask2D>();
    Text& t = MakeRect("Label", port, {200, 100})->AddComponent<Text>();
    t.SetText("Hello <color=#FF0000>red</color>");
    t.SetFontSize(20);
    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_EQ(list.TextBatchCount(), 1);
    const UiDrawBatch& b = list.batches.back();
    EXPECT_TRUE(b.clipped);
    EXPECT_FLOAT_EQ(b.clip.x, 384 - 100);
    EXPECT_FLOAT_EQ(b.clip.width, 200);
    ASSERT_EQ(b.text.lines.size(), 1u);
    ASSERT_EQ(b.text.lines[0].runs.size(), 2u);
    EXPECT_EQ(b.text.lines[0].runs[0].text, "Hello ");
    EXPECT_EQ(b.text.lines[0].runs[1].text, "red");
    EXPECT_EQ(b.text.lines[0].runs[1].color, glm::vec4(1, 0, 0, 1));
    const glm::vec4 origin = b.text.toScreen * glm::vec4(b.text.lines[0].origin, 0, 1);
    EXPECT_FLOAT_EQ(origin.x, 384 - 100);         // upper left
    EXPECT_FLOAT_EQ(origin.y, 712.5f + 50 - 19);  // top minus the ascent of 0.95 em
}
}  // namespace
