#include "platform/render/gles/GlUiAtlas.h"

#include "platform/render/DriverLeakScope.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class GlUiAtlasTest : public ::testing::Test {
protected:
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!gl.Open(64, 64)) GTEST_SKIP() << "no OpenGL ES context";
        if (!text.Init()) GTEST_SKIP() << "no fonts";
    }
    // The coverage an entry holds on the text sheet, read back through a framebuffer.
    std::vector<uint8_t> Coverage(const GlUiAtlas::Entry& e) {
        return Coverage(e.texture, e.at, e.size);
    }
    std::vector<uint8_t> Coverage(uint32_t texture, glm::ivec2 at, glm::ivec2 size) {
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        std::vector<uint8_t> red;
        for (size_t i = 0; i < rgba.size(); i += 4) red.push_back(rgba[i]);
        return red;
    }

    OffscreenGlContext gl;
    TextService text;
    GlUiAtlas atlas;
};

TEST_F(GlUiAtlasTest, ATextChangingSizeIsDrawnFromANearSizeUntilItHoldsStill) {
    // One ask per frame, as a label scaling open asks; `gap` frames pass without it first.
    const struct {
        int size;
        bool bold;
        int gap;
        int renderedSize;  // the size of the entry it is drawn from
    } frames[] = {
        {30, false, 0, 30},  // first seen: rendered
        {32, false, 0, 30},  // new size, 30 drawn last frame: scaled up
        {35, false, 0, 30},  // 35 / 30 = 1.17, still near
        {37, false, 0, 37},  // 37 / 30 = 1.23: too far, rendered
        {37, false, 0, 37},  // the entry that exists
        {36, false, 0, 37},  // new size: scaled down from 37
        {36, false, 0, 36},  // asked two frames running: rendered crisp
        {33, true, 0, 33},   // bold never borrows the plain text
        {40, false, 2, 40},  // nothing near was drawn in the frame before: rendered
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(::testing::Message() << f.size << (f.bold ? " bold" : ""));
        for (int i = 0; i <= f.gap; ++i) atlas.BeginFrame();
        const GlUiAtlas::Look look = atlas.Get(text, "Level 12", f.size, f.bold, false, false);
        ASSERT_GT(look.entry->size.x, 0);
        EXPECT_FLOAT_EQ(look.scale, static_cast<float>(f.size) / f.renderedSize);
        const TextBitmap exact = text.Render("Level 12", f.renderedSize, f.bold);
        EXPECT_EQ(look.entry->size, glm::ivec2(exact.width, exact.height));
    }
}

TEST_F(GlUiAtlasTest, AFullTextSheetKeepsWhatIsOnScreenAndNeverEmptiesThePictures) {
    // Each frame shows a still label, a picture and one new counter text, as a screen counting
    // up does, until the text sheet has been compacted a few times.
    const std::string picture = std::string(BUSPIER_RESOURCES_DIR) + "/Sprite/Sprite/ItemType0.png";
    const TextBitmap label = text.Render("Crystals", 40);
    PictureReadAhead files;
    int frame = 0;
    for (; atlas.TextCompactions() < 3 && frame < 5000; ++frame) {
        atlas.BeginFrame();
        const GlUiAtlas::Entry& still = *atlas.Get(text, "Crystals", 40, false, false, false).entry;
        ASSERT_GT(atlas.GetPicture(picture, files).size.x, 0);
        const GlUiAtlas::Look counter =
            atlas.Get(text, "x " + std::to_string(100000 + frame), 90, false, false, false);
        ASSERT_GT(counter.entry->size.x, 0);
        // The label reads the same wherever the compactions have moved it.
        if (frame % 50 == 0 || atlas.TextCompactions() > 0) {
            ASSERT_EQ(still.size, glm::ivec2(label.width, label.height));
            ASSERT_EQ(Coverage(still), label.alpha) << "frame " << frame;
        }
    }
    EXPECT_EQ(atlas.TextCompactions(), 3) << "after " << frame << " frames";
    EXPECT_EQ(atlas.TextResets(), 0);
    EXPECT_EQ(atlas.Resets(), 0);
    // The counters shown before the last compaction are gone; what stays is about one screen.
    EXPECT_LT(atlas.Count(), static_cast<size_t>(frame) / 3);
}

TEST_F(GlUiAtlasTest, ASheetFullOfTextsOnScreenStartsEmptyAroundTheNextOne) {
    // One frame asks for more large texts than the sheet holds, so none can be dropped and
    // the sheet must start empty; what it held before must not show around the new text.
    atlas.BeginFrame();
    GlUiAtlas::Look last{nullptr};
    for (int n = 0; atlas.TextResets() == 0 && n < 2000; ++n)
        last = atlas.Get(text, "Island album " + std::to_string(n), 90, false, false, false);
    ASSERT_EQ(atlas.TextResets(), 1);
    const GlUiAtlas::Entry& e = *last.entry;
    ASSERT_EQ(e.at, glm::ivec2(0, 0));
    // The pad to its right and the rows below it, where earlier texts were.
    for (const auto& [at, size] : {std::pair{glm::ivec2(e.size.x, 0), glm::ivec2(2, e.size.y)},
                                   std::pair{glm::ivec2(0, e.size.y), glm::ivec2(600, 200)}}) {
        const std::vector<uint8_t> around = Coverage(e.texture, at, size);
        EXPECT_EQ(std::count(around.begin(), around.end(), 0), static_cast<long>(around.size()));
    }
}

}  // namespace
