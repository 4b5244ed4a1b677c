/*
 * Feeds tiny hand-made coverage bitmaps to BuildOutline, which lays one copy per offset and merges
 * them, then checks size, origin and alpha. A source pixel p moved by offset d is found at p + d -
 * origin in the result.
 */
#include "platform/render/text/OutlineCoverage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TextBitmap Bitmap(int w, int h, std::vector<uint8_t> alpha) {
    TextBitmap b;
    b.width = w;
    b.height = h;
    b.alpha = std::move(alpha);
    return b;
}

// Rows are stored one after another without padding. Nothing checks x and y, so a test must assert
// the size first or keep inside it.
uint8_t At(const OutlineBitmap& o, int x, int y) {
    return o.coverage.alpha[static_cast<size_t>(y) * o.coverage.width + x];
}

TEST(OutlineCoverageTest, DiagonalCopiesOfOnePixelLandAtTheCornersOfTheGrownBox) {
    const std::array<glm::ivec2, 4> offsets = {{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    const OutlineBitmap o = BuildOutline(Bitmap(1, 1, {255}), offsets);
    ASSERT_EQ(o.coverage.width, 3);
    ASSERT_EQ(o.coverage.height, 3);
    EXPECT_EQ(o.origin, glm::ivec2(-1, -1));
    // No offset is zero, so the pixel's own place in the middle stays 0.
    const std::vector<uint8_t> expected = {255, 0, 255, 0, 0, 0, 255, 0, 255};
    EXPECT_EQ(o.coverage.alpha, expected);
}

TEST(OutlineCoverageTest, OverlappingCopiesCombineAsIfBlendedOneOverAnother) {
    // Two half-covered pixels two apart, moved by 1 either way: their copies meet in the middle.
    struct Case {
        uint8_t a, b, middle;
    };
    // For 128 over 128, 1 - (127/255)^2 is about 0.752, which is 192 of 255.
    for (const Case c : {Case{128, 128, 192}, Case{255, 64, 255}, Case{0, 0, 0}, Case{51, 0, 51}}) {
        const std::array<glm::ivec2, 2> offsets = {{{1, 0}, {-1, 0}}};
        // The box grows to 3 + 2 = 5 wide. Pixel a moved right lands at 0 + 1 + 1 = 2, and b moved
        // left at 2 - 1 + 1 = 2.
        const OutlineBitmap o = BuildOutline(Bitmap(3, 1, {c.a, 0, c.b}), offsets);
        ASSERT_EQ(o.coverage.width, 5);
        EXPECT_EQ(o.origin, glm::ivec2(-1, 0));
        EXPECT_EQ(At(o, 0, 0), c.a);
        EXPECT_EQ(At(o, 4, 0), c.b);
        // 1 - (1 - a)(1 - b), rounded once.
        EXPECT_NEAR(At(o, 2, 0), c.middle, 1) << int(c.a) << " over " << int(c.b);
    }
}

TEST(OutlineCoverageTest, OneSidedOffsetsKeepTheOriginAtTheNearestCopy) {
    // Offsets that all go right and down start the outline inside the text's box.
    const std::array<glm::ivec2, 2> offsets = {{{2, 1}, {3, 1}}};
    // Width is 2 + (3 - 2) = 3. The two corners read below are each touched by one copy only, so
    // their values come through unblended.
    const OutlineBitmap o = BuildOutline(Bitmap(2, 2, {10, 20, 30, 40}), offsets);
    EXPECT_EQ(o.origin, glm::ivec2(2, 1));
    EXPECT_EQ(o.coverage.width, 3);
    EXPECT_EQ(o.coverage.height, 2);
    EXPECT_EQ(At(o, 0, 0), 10);
    EXPECT_EQ(At(o, 2, 1), 40);
}

TEST(OutlineCoverageTest, NothingToOutlineGivesAnEmptyBitmap) {
    const std::array<glm::ivec2, 1> one = {{{1, 1}}};
    EXPECT_EQ(BuildOutline(TextBitmap{}, one).coverage.width, 0);
    EXPECT_TRUE(BuildOutline(Bitmap(1, 1, {255}), {}).coverage.alpha.empty());
}

}  // namespace
