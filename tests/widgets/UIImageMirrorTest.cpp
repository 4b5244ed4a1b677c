#include "widgets/UIImageMirror.h"

#include "../platform/ui/UiTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class UIImageMirrorTest : public EngineFixture {
protected:
    UIImageMirror& Make(glm::vec2 size, MirrorModeType mode) {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect("Img", canvas, size);
        image = &o->AddComponent<Image>();
        auto& m = o->AddComponent<UIImageMirror>();
        m.mirrorMode = mode;
        return m;
    }
    Image* image = nullptr;
};

// A simple image of 6 vertices becomes 12 (Horizontal, Vertical) or 24 (Quad).
TEST_F(UIImageMirrorTest, VertexCounts) {
    struct Case {
        MirrorModeType mode;
        size_t count;
    } cases[] = {{MirrorModeType::Horizontal, 12},
                 {MirrorModeType::Vertical, 12},
                 {MirrorModeType::Quad, 24}};
    for (const Case& c : cases) {
        UIImageMirror& m = Make({200, 100}, c.mode);
        EXPECT_EQ(image->BuildMesh().size(), c.count);
        m.SetEnabled(false);
        EXPECT_EQ(image->BuildMesh().size(), 6u);
    }
}

// Horizontal on a 200-wide element: x = -100 lands at -100 with its mirror at +100; x = 100
// lands on the seam at 0. Reverse swaps which half holds the unflipped copy.
TEST_F(UIImageMirrorTest, SeamAtTheCentre) {
    UIImageMirror& m = Make({200, 100}, MirrorModeType::Horizontal);
    auto mesh = image->BuildMesh();
    // Source order c0 (-100, -50), c1 (-100, 50), c2 (100, 50).
    EXPECT_FLOAT_EQ(mesh[0].position.x, -100);
    EXPECT_FLOAT_EQ(mesh[6].position.x, 100);
    EXPECT_FLOAT_EQ(mesh[2].position.x, 0);
    EXPECT_FLOAT_EQ(mesh[8].position.x, 0);
    EXPECT_FLOAT_EQ(mesh[1].position.y, 50);
    EXPECT_EQ(mesh[6].uv, mesh[0].uv);  // the mirror samples the same texels

    m.Reverse = true;
    mesh = image->BuildMesh();
    EXPECT_FLOAT_EQ(mesh[0].position.x, 0);     // -x* = 100 -> (100 - 100) / 2
    EXPECT_FLOAT_EQ(mesh[2].position.x, -100);  // x = 100 -> (-100 - 100) / 2
    EXPECT_FLOAT_EQ(mesh[8].position.x, 100);
}

// Sliced images keep their borders at full size after the halving.
TEST_F(UIImageMirrorTest, SlicedBordersStayFullSize) {
    Make({200, 100}, MirrorModeType::Horizontal);
    auto s = std::make_shared<Sprite>();
    s->width = 60;
    s->height = 60;
    s->border = {20, 10, 20, 10};
    image->SetSprite(s);
    image->SetType(Image::Type::Sliced);
    const auto& mesh = image->BuildMesh();
    ASSERT_EQ(mesh.size(), 108u);
    // Left column, its right edge (c2 at index 2): source x = -80 -> (-80 - 100) / 2 + 10 = -80.
    EXPECT_FLOAT_EQ(mesh[2].position.x, -80);
    // Left column's left edge stays at the element's edge.
    EXPECT_FLOAT_EQ(mesh[0].position.x, -100);
    // Middle column's right edge (c2 of slice 3 at index 20): x = 80 -> (80-100)/2 - 10 = -20.
    EXPECT_FLOAT_EQ(mesh[20].position.x, -20);
}

// Layout answers are doubled on the mirrored axes; a layout group gives a Quad element twice
// the image's preferred width and height.
TEST_F(UIImageMirrorTest, LayoutAnswersDouble) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, {600, 600});
    auto& group = row->AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = group.childControlHeight = true;
    GameObject* o = MakeRect("Img", row, {10, 10});
    Image& img = o->AddComponent<Image>();
    auto s = std::make_shared<Sprite>();
    s->width = 80;
    s->height = 50;
    img.SetSprite(s);
    auto& m = o->AddComponent<UIImageMirror>();
    m.mirrorMode = MirrorModeType::Quad;
    LayoutRebuilder::ForceRebuild(*row);
    EXPECT_EQ(RectTransform::Of(*o)->Size(), glm::vec2(160, 100));
    m.mirrorMode = MirrorModeType::Vertical;
    EXPECT_FLOAT_EQ(m.PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(m.PreferredHeight(), 100);
    img.SetEnabled(false);
    Component::Destroy(&img);
    Driver().StepFrame();
    EXPECT_FLOAT_EQ(m.PreferredWidth(), 0);
}
}  // namespace
