#include "platform/ui/RectTransform.h"

#include "UiTestSupport.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class RectTransformTest : public EngineFixture {};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A root canvas on the design screen spans 768 x 1425 and maps interface units 1:1 to pixels.
TEST_F(RectTransformTest, RootCanvasMatchesTheScreen) {
    GameObject* canvas = MakeCanvas();
    RectTransform* r = RectTransform::Of(*canvas);
    ExpectVec(r->Size(), {768, 1425});
    const auto corners = r->GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {0, 0});
    ExpectVec(glm::vec2(corners[2]), {768, 1425});
}

// Screens of other shapes keep the width (taller) or the height (wider) of the design size.
TEST_F(RectTransformTest, RootSizeFollowsTheScreenAspect) {
    struct Case {
        int w, h;
        glm::vec2 size;
    } cases[] = {{768, 1425, {768, 1425}},
                 {1080, 2400, {768, 768.0f * 2400 / 1080}},
                 {1536, 2048, {1425.0f * 1536 / 2048, 1425}},
                 {384, 713, {768, 1426}},
                 {384, 712, {1425.0f * 384 / 712, 1425}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const glm::vec2 s = Canvas::RootSizeFor(c.w, c.h);
        EXPECT_NEAR(s.x, c.size.x, 0.5f);
        EXPECT_NEAR(s.y, c.size.y, 0.5f);
    }
}

// Anchored children keep their offsets from the anchors when the parent is resized: a child
// pinned to the top-right corner follows it, a stretched child grows with the parent.
TEST_F(RectTransformTest, AnchorsAndPivotUnderParentResize) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas, {400, 300});
    GameObject* corner = MakeRect("Corner", panel, {50, 40}, {-10, -20}, {1, 1}, {1, 1}, {1, 1});
    GameObject* fill = MakeRect("Fill", panel, {-20, -20}, {0, 0}, {0, 0}, {1, 1});
    GameObject* low = MakeRect("Low", panel, {100, 10}, {0, 5}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});

    RectTransform* p = RectTransform::Of(*panel);
    ExpectVec(RectTransform::Of(*corner)->AnchoredPosition(), {-10, -20});
    // The corner's pivot is its top-right: that point sits 10 left and 20 below the panel's corner.
    ExpectVec(glm::vec2(corner->transform().LocalPosition()), {200 - 10, 150 - 20});

    p->SetSizeDelta({600, 500});

    ExpectVec(RectTransform::Of(*corner)->AnchoredPosition(), {-10, -20});
    ExpectVec(glm::vec2(corner->transform().LocalPosition()), {300 - 10, 250 - 20});
    ExpectVec(RectTransform::Of(*fill)->Size(), {580, 480});
    ExpectVec(glm::vec2(low->transform().LocalPosition()), {0, -250 + 5});
    const auto c = RectTransform::Of(*corner)->GetWorldCorners();
    ExpectVec(glm::vec2(c[2]), {384 + 300 - 10, 712.5f + 250 - 20});

    // Moving the pivot keeps the anchored position, so the rectangle moves instead.
    RectTransform::Of(*low)->SetPivot({0.5f, 1});
    ExpectVec(RectTransform::Of(*low)->AnchoredPosition(), {0, 5});
    ExpectVec(glm::vec2(RectTransform::Of(*low)->GetWorldCorners()[1]),
              {384 - 50, 712.5f - 250 + 5});
}

// Moving an element's Transform moves its rectangle; the anchored position reads it back.
TEST_F(RectTransformTest, TransformMovesAreSeenAsAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeRect("Item", canvas, {10, 10}, {0, 0}, {0, 0}, {0, 0});
    item->transform().SetPosition({100, 200, 0});
    ExpectVec(RectTransform::Of(*item)->AnchoredPosition(), {100, 200});
}

// A listener hears a size change that comes from a parent's resize, and only then.
TEST_F(RectTransformTest, SizeListenersHearParentResizes) {
    struct Listener : Component, IRectSizeListener {
        int calls = 0;
        void OnRectTransformDimensionsChange() override { ++calls; }
    };
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas, {400, 300});
    GameObject* fill = MakeRect("Fill", panel, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* fixed = MakeRect("Fixed", panel, {10, 10});
    auto& stretched = fill->AddComponent<Listener>();
    auto& still = fixed->AddComponent<Listener>();
    RectTransform::Of(*panel)->SetSizeDelta({500, 300});
    EXPECT_EQ(stretched.calls, 1);
    EXPECT_EQ(still.calls, 0);
}

// A template's rectangle settings and anchored position are applied against the parent.
TEST_F(RectTransformTest, TemplateRectangles) {
    const nlohmann::json doc = nlohmann::json::parse(R"({
        "name": "View", "components": [{"type": "Canvas"}, {"type": "RectTransform", "stretch": true}],
        "children": [{"name": "Top", "components": [{"type": "RectTransform",
            "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [200, 80], "anchoredPosition": [0, -30]}]}]})");
    GameObject* view = TemplateLoaderInstantiate(doc);
    ASSERT_NE(view, nullptr);
    GameObject* top = view->FindChild("Top");
    const auto c = RectTransform::Of(*top)->GetWorldCorners();
    ExpectVec(glm::vec2(c[1]), {384 - 100, 1425 - 30});
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
}  // namespace
