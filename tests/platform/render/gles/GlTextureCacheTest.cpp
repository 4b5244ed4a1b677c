#include "platform/render/gles/GlTextureCache.h"

#include "platform/render/DriverLeakScope.h"
#include "platform/render/gles/OffscreenGlContext.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string Icon(int n) {
    return std::string(BUSPIER_RESOURCES_DIR) + "/Sprite/Sprite/ItemType" + std::to_string(n) +
           ".png";
}

class GlTextureCacheTest : public ::testing::Test {
protected:
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!gl.Open(16, 16)) GTEST_SKIP() << "no OpenGL ES context";
    }
    OffscreenGlContext gl;
};

TEST_F(GlTextureCacheTest, OverBudgetTheTexturesIdleLongestAreGivenBackAndComeBackWhenAsked) {
    // A budget of one byte, so only the idle rule keeps anything; idle means four frames.
    GlTextureCache cache(1, 4);
    cache.BeginFrame();
    for (int n = 0; n < 3; ++n) ASSERT_NE(cache.Get(Icon(n)), 0u);
    const size_t three = cache.Bytes();
    EXPECT_GT(three, 0u);
    // Only icon 0 is drawn from then on.
    for (int frame = 0; frame < 4; ++frame) {
        cache.BeginFrame();
        cache.Get(Icon(0));
        EXPECT_EQ(cache.Count(), 3u) << "idle for " << frame + 1 << " frames is not yet too long";
    }
    cache.BeginFrame();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_TRUE(cache.Holds(Icon(0)));
    EXPECT_LT(cache.Bytes(), three);
    // Asked again, a picture given back is read again.
    const uint32_t again = cache.Get(Icon(1));
    EXPECT_NE(again, 0u);
    EXPECT_TRUE(glIsTexture(again));
    EXPECT_EQ(cache.Count(), 2u);
}

TEST_F(GlTextureCacheTest, WithinBudgetNothingIsGivenBack) {
    GlTextureCache cache;  // the game's budget
    cache.BeginFrame();
    for (int n = 0; n < 3; ++n) cache.Get(Icon(n));
    for (uint64_t frame = 0; frame < GlTextureCache::kIdleFrames * 2; ++frame) cache.BeginFrame();
    EXPECT_EQ(cache.Count(), 3u);
}

}  // namespace
