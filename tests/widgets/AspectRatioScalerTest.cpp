/*
 * Checks the local scale AspectRatioScaler gives its object so that it covers a parent rectangle.
 * The expected numbers follow the larger of parent aspect divided by ratio and its inverse: 300 x
 * 100 with ratio 2 gives 3 / 2 = 1.5. Each test builds a small canvas tree, steps a frame so the
 * component settles, then changes one input and reads the scale back.
 */
#include "widgets/AspectRatioScaler.h"

#include "../platform/ui/UiTestSupport.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class AspectRatioScalerTest : public EngineFixture {};

// Ratio 1 in a 200 x 100 parent and in a 100 x 200 parent scales by 2; in 100 x 100 by 1.
TEST_F(AspectRatioScalerTest, CoversTheParent) {
    GameObject* canvas = MakeCanvas();
    struct Case {
        glm::vec2 parent;
        float ratio, scale;
    } cases[] = {{{200, 100}, 1, 2}, {{100, 200}, 1, 2}, {{100, 100}, 1, 1}, {{300, 100}, 2, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent.x << "x" << c.parent.y << " ratio " << c.ratio);
        GameObject* parent = MakeRect("P", canvas, c.parent);
        GameObject* child = MakeRect("C", parent, {100, 100});
        auto& s = child->AddComponent<AspectRatioScaler>();
        // Written straight to the field, not through SetAspectRatio, so the ratio has to take
        // effect by the end of the frame stepped next.
        s.m_AspectRatio = c.ratio;
        Driver().StepFrame();
        EXPECT_FLOAT_EQ(child->transform().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(child->transform().LocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(child->transform().LocalScale().z, 1);
    }
}

// A parent resize rescales; a blocked axis keeps its scale; no UI parent means no change.
TEST_F(AspectRatioScalerTest, ResizeBlockedAxisAndNoParent) {
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeRect("P", canvas, {100, 100});
    GameObject* child = MakeRect("C", parent, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto& s = child->AddComponent<AspectRatioScaler>();
    s.blockY = true;
    Driver().StepFrame();
    // No frame is stepped after the resize, so the new scale must be in place when SetSizeDelta
    // returns.
    RectTransform::Of(*parent)->SetSizeDelta({200, 100});
    EXPECT_FLOAT_EQ(child->transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(child->transform().LocalScale().y, 1);

    GameObject* loose = GameObject::Create("Loose");
    GameObject* inner = GameObject::Create("Inner", loose);
    inner->AddComponent<RectTransform>();
    // SetDirty asks for a recalculation although the parent was given no RectTransform, so the
    // scale must still be 1 after the frame.
    inner->AddComponent<AspectRatioScaler>().SetDirty();
    Driver().StepFrame();
    EXPECT_EQ(inner->transform().LocalScale(), glm::vec3(1));
}

// Setting a different ratio rescales at once.
TEST_F(AspectRatioScalerTest, RatioChangeRescales) {
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeRect("P", canvas, {100, 100});
    auto& s = MakeRect("C", parent, {10, 10})->AddComponent<AspectRatioScaler>();
    Driver().StepFrame();
    s.SetAspectRatio(4);
    EXPECT_FLOAT_EQ(s.transform().LocalScale().x, 4);
}
}  // namespace
