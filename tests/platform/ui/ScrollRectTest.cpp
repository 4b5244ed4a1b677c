#include "platform/ui/ScrollRect.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
// A 300 x 400 viewport with a 300 x 1000 content list pinned at its top.
class ScrollRectTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeRect("View", canvas, {300, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        GameObject* c = MakeRect("Content", view, {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
        content = RectTransform::Of(*c);
        scroll = &view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        Driver().StepFrame();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        Driver().TouchBegin(from);
        Driver().StepFrame();
        for (int i = 1; i <= steps; ++i) {
            Driver().TouchMove(from + (to - from) * (static_cast<float>(i) / steps));
            Driver().StepFrame();
        }
        Driver().TouchEnd(to);
        Driver().StepFrame();
    }
    float Top() const { return content->AnchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    glm::vec2 centre{384, 712.5f};
};

// Dragging up scrolls the list by the drag; the content never goes past either end.
TEST_F(ScrollRectTest, ClampsAtBothEnds) {
    scroll->inertia = false;
    Drag(centre, centre + glm::vec2(0, 150));
    EXPECT_NEAR(Top(), 150, 1);
    Drag(centre, centre - glm::vec2(0, 150));
    Drag(centre, centre - glm::vec2(0, 150));
    EXPECT_NEAR(Top(), 0, 0.01f);  // the top edge stays at the top of the view
    Drag(centre - glm::vec2(0, 180), centre + glm::vec2(0, 180));
    Drag(centre - glm::vec2(0, 180), centre + glm::vec2(0, 180));
    EXPECT_NEAR(Top(), 600, 0.01f);  // 1000 - 400: the bottom edge at the view's bottom
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
}

// After a flick the list coasts, slows down and stops inside the bounds.
TEST_F(ScrollRectTest, InertiaCoastsAndStops) {
    Drag(centre, centre + glm::vec2(0, 100), 4);
    const float released = Top();
    Driver().StepFrames(5);
    EXPECT_GT(Top(), released);
    Driver().StepSeconds(5);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_LE(Top(), 600.01f);
}

// Elastic content pulled past the end springs back.
TEST_F(ScrollRectTest, ElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Drag(centre, centre - glm::vec2(0, 100));
    EXPECT_LT(Top(), 0);
    EXPECT_GT(Top(), -100);  // pulled with resistance
    Driver().StepSeconds(2);
    EXPECT_NEAR(Top(), 0, 0.5f);
}

// Normalized positions and scroll-to place the content exactly, within bounds.
TEST_F(ScrollRectTest, NormalizedPositionAndScrollTo) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Top(), 600, 0.01f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(Top(), 0, 0.01f);
    GameObject* item = MakeRect("Item", &content->gameObject(), {300, 100}, {0, -550}, {0.5f, 1},
                                {0.5f, 1}, {0.5f, 0.5f});
    scroll->ScrollTo(*RectTransform::Of(*item));
    EXPECT_NEAR(Top(), 350, 0.01f);  // item centre at 550 below the top, view centre 200 below
    GameObject* last = MakeRect("Last", &content->gameObject(), {300, 100}, {0, -980}, {0.5f, 1},
                                {0.5f, 1}, {0.5f, 0.5f});
    scroll->ScrollTo(*RectTransform::Of(*last));
    EXPECT_NEAR(Top(), 600, 0.01f);  // clamped at the end
}

// A short list (smaller than the view) stays at its top whatever the drag.
TEST_F(ScrollRectTest, ShortContentStaysAtItsPivotSide) {
    content->SetSizeDelta({0, 200});
    scroll->inertia = false;
    Drag(centre, centre + glm::vec2(0, 150));
    EXPECT_NEAR(Top(), 0, 0.01f);
}
}  // namespace
