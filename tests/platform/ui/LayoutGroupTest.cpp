#include "platform/ui/GridLayoutGroup.h"

#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class LayoutGroupTest : public EngineFixture {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    glm::vec2 TopLeft(GameObject* o) {
        return glm::vec2(RectTransform::Of(*o)->GetWorldCorners()[1]);
    }
    GameObject* canvas = nullptr;
};

// A vertical group stacks children from the top with spacing and padding; a fitter sizes the
// list to its content; hidden children take no room.
TEST_F(LayoutGroupTest, VerticalListWithFitter) {
    GameObject* list = MakeRect("List", canvas, {300, 10}, {0, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto& g = list->AddComponent<VerticalLayoutGroup>();
    g.padding = {10, 10, 20, 5};
    g.spacing = 8;
    list->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    GameObject* a = MakeRect("A", list, {100, 50});
    GameObject* b = MakeRect("B", list, {100, 30});
    GameObject* c = MakeRect("C", list, {100, 30});
    c->SetActive(false);
    LayoutRebuilder::ForceRebuild(*list);
    EXPECT_FLOAT_EQ(RectTransform::Of(*list)->Height(), 20 + 50 + 8 + 30 + 5);
    const glm::vec2 top = TopLeft(list);
    EXPECT_EQ(TopLeft(a), top + glm::vec2(10, -20));
    EXPECT_EQ(TopLeft(b), top + glm::vec2(10, -20 - 50 - 8));
    c->SetActive(true);
    LayoutRebuilder::ForceRebuild(*list);
    EXPECT_FLOAT_EQ(RectTransform::Of(*list)->Height(), 20 + 50 + 8 + 30 + 8 + 30 + 5);
}

// A horizontal group that controls sizes shares extra room by flexible size, and a text's
// preferred width drives its cell.
TEST_F(LayoutGroupTest, HorizontalControlsSizes) {
    GameObject* row = MakeRect("Row", canvas, {400, 50});
    auto& g = row->AddComponent<HorizontalLayoutGroup>();
    g.childControlWidth = g.childControlHeight = true;
    g.childForceExpandHeight = true;  // cells take the row's height
    GameObject* label = MakeRect("Label", row, {10, 10});
    Text& t = label->AddComponent<Text>();
    t.SetText("abcd");  // 40 wide at size 20
    t.SetFontSize(20);
    GameObject* fill = MakeRect("Fill", row, {10, 10});
    fill->AddComponent<LayoutElement>().flexibleWidth = 1;
    LayoutRebuilder::ForceRebuild(*row);
    EXPECT_FLOAT_EQ(RectTransform::Of(*label)->Width(), 40);
    EXPECT_FLOAT_EQ(RectTransform::Of(*fill)->Width(), 360);
    EXPECT_FLOAT_EQ(RectTransform::Of(*fill)->Height(), 50);
    EXPECT_EQ(TopLeft(fill).x, TopLeft(row).x + 40);
}

// A grid with a fixed column count fills rows left to right, top to bottom.
TEST_F(LayoutGroupTest, GridFixedColumns) {
    GameObject* grid = MakeRect("Grid", canvas, {400, 400}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto& g = grid->AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 5};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("C" + std::to_string(i), grid, {1, 1}));
    LayoutRebuilder::ForceRebuild(*grid);
    const glm::vec2 top = TopLeft(grid);
    EXPECT_EQ(TopLeft(cells[0]), top);
    EXPECT_EQ(TopLeft(cells[2]), top + glm::vec2(220, 0));
    EXPECT_EQ(TopLeft(cells[4]), top + glm::vec2(110, -85));
    EXPECT_EQ(RectTransform::Of(*cells[4])->Size(), glm::vec2(100, 80));
    EXPECT_FLOAT_EQ(g.PreferredHeight(), 80 * 2 + 5);
}
}  // namespace
