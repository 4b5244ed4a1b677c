#include "platform/ui/Image.h"

#include "UiTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/ui/MeshModifier.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class ImageTest : public EngineFixture {
protected:
    // A 100 x 60 sprite with borders left 10, bottom 20, right 30, top 15.
    std::shared_ptr<Sprite> BorderedSprite() {
        auto s = std::make_shared<Sprite>();
        s->path = "Sprite/Test/Frame";
        s->width = 100;
        s->height = 60;
        s->border = {10, 20, 30, 15};
        return s;
    }
    Image& MakeImage(glm::vec2 size) {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect("Img", canvas, size);
        return o->AddComponent<Image>();
    }
};

// A sliced image is 54 vertices: 9 slices of (c0, c1, c2, c2, c3, c0), column by column from
// the left and bottom to top within a column, with the borders at full size.
TEST_F(ImageTest, SlicedMeshHas54VerticesInSliceOrder) {
    Image& img = MakeImage({200, 100});
    img.SetSprite(BorderedSprite());
    img.SetType(Image::Type::Sliced);
    const auto& mesh = img.BuildMesh();
    ASSERT_EQ(mesh.size(), 54u);
    const float xs[4] = {-100, -90, 70, 100};
    const float ys[4] = {-50, -30, 35, 50};
    for (int i = 0; i < 54; ++i) {
        const int col = i / 18, row = (i / 6) % 3, corner = i % 6;
        // Corner order within a slice: c0 c1 c2 c2 c3 c0.
        static const int which[6] = {0, 1, 2, 2, 3, 0};
        const int c = which[corner];
        const float x = (c == 0 || c == 1) ? xs[col] : xs[col + 1];
        const float y = (c == 0 || c == 3) ? ys[row] : ys[row + 1];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(mesh[i].position.x, x);
        EXPECT_FLOAT_EQ(mesh[i].position.y, y);
    }
    // Texture coordinates of the centre slice's first corner: the inner border of the picture.
    EXPECT_FLOAT_EQ(mesh[24].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(mesh[24].uv.y, 20.0f / 60.0f);
}

// A rectangle narrower than the two borders shrinks them in proportion instead of inverting.
TEST_F(ImageTest, SlicedBordersShrinkInSmallRectangles) {
    Image& img = MakeImage({20, 100});
    img.SetSprite(BorderedSprite());
    img.SetType(Image::Type::Sliced);
    const auto& mesh = img.BuildMesh();
    ASSERT_EQ(mesh.size(), 54u);
    // Left border 10 of 40 -> 5 of 20; right 30 of 40 -> 15.
    EXPECT_FLOAT_EQ(mesh[18].position.x, -5);  // middle column, c0
    EXPECT_FLOAT_EQ(mesh[20].position.x, -5);  // middle column, c2: no width left
    EXPECT_FLOAT_EQ(mesh[38].position.x, 10);  // right column, c2
}

// Filled images cover the fill amount from their origin.
TEST_F(ImageTest, FilledHorizontalAndVertical) {
    Image& img = MakeImage({200, 100});
    img.SetType(Image::Type::Filled);
    img.SetFillMethod(Image::FillMethod::Horizontal);
    img.SetFillAmount(0.25f);
    auto mesh = img.BuildMesh();
    ASSERT_EQ(mesh.size(), 6u);
    EXPECT_FLOAT_EQ(mesh[2].position.x, -50);  // c2: right edge at a quarter from the left
    EXPECT_FLOAT_EQ(mesh[2].uv.x, 0.25f);
    img.SetFillOrigin(1);
    mesh = img.BuildMesh();
    EXPECT_FLOAT_EQ(mesh[0].position.x, 50);  // from the right
    img.SetFillMethod(Image::FillMethod::Vertical);
    img.SetFillOrigin(0);
    img.SetFillAmount(0.5f);
    mesh = img.BuildMesh();
    EXPECT_FLOAT_EQ(mesh[1].position.y, 0);
    img.SetFillAmount(0);
    EXPECT_TRUE(img.BuildMesh().empty());
}

// A radial fill's fan covers the filled share of the rectangle's area.
TEST_F(ImageTest, RadialFillCoversItsShare) {
    Image& img = MakeImage({100, 100});
    img.SetType(Image::Type::Filled);
    img.SetFillMethod(Image::FillMethod::Radial360);
    for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        img.SetFillAmount(amount);
        const auto& mesh = img.BuildMesh();
        ASSERT_EQ(mesh.size() % 3, 0u);
        float area = 0;
        for (size_t i = 0; i < mesh.size(); i += 3) {
            const glm::vec2 a = mesh[i].position, b = mesh[i + 1].position,
                            c = mesh[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        // Quarter turns of a square are exact quarters; between, the share of the square's area
        // swept is near the amount.
        if (amount == 0.25f || amount == 0.5f || amount == 1.0f) {
            EXPECT_NEAR(area, 10000 * amount, 1) << amount;
        } else {
            EXPECT_NEAR(area, 10000 * amount, 1200) << amount;
        }
    }
}

// Preserve aspect fits the picture inside the rectangle, centred.
TEST_F(ImageTest, PreserveAspectFitsInside) {
    Image& img = MakeImage({200, 200});
    img.SetSprite(BorderedSprite());  // 100 x 60
    img.SetPreserveAspect(true);
    const auto& mesh = img.BuildMesh();
    EXPECT_FLOAT_EQ(mesh[0].position.x, -100);
    EXPECT_FLOAT_EQ(mesh[0].position.y, -60);
    EXPECT_FLOAT_EQ(mesh[2].position.y, 60);
}

// Native size takes the sprite's size; preferred sizes report it to layouts.
TEST_F(ImageTest, NativeSizeAndPreferredSize) {
    Image& img = MakeImage({10, 10});
    img.SetSprite(BorderedSprite());
    img.SetNativeSize();
    EXPECT_EQ(img.Rect()->Size(), glm::vec2(100, 60));
    EXPECT_FLOAT_EQ(img.PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(img.PreferredHeight(), 60);
}

// A mesh modifier on the object rewrites the triangle list; a disabled one does not.
TEST_F(ImageTest, MeshModifiersRewriteTheList) {
    struct Doubler : Component, IMeshModifier {
        void ModifyMesh(std::vector<UiVertex>& t) override {
            const auto copy = t;
            t.insert(t.end(), copy.begin(), copy.end());
        }
    };
    Image& img = MakeImage({10, 10});
    auto& mod = img.gameObject().AddComponent<Doubler>();
    EXPECT_EQ(img.BuildMesh().size(), 12u);
    mod.SetEnabled(false);
    EXPECT_EQ(img.BuildMesh().size(), 6u);
}
}  // namespace
