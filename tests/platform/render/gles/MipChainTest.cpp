#include "platform/render/gles/MipChain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> Grey(int w, int h, const std::vector<uint8_t>& values) {
    std::vector<uint8_t> rgba;
    for (uint8_t v : values) rgba.insert(rgba.end(), {v, v, v, v});
    EXPECT_EQ(rgba.size(), static_cast<size_t>(w) * h * 4);
    return rgba;
}

TEST(MipChainTest, EachLevelHalvesDownToOneTexel) {
    const struct {
        int w, h;
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 4, {{1, 2}, {1, 1}}},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> rgba(static_cast<size_t>(c.w) * c.h * 4, 200);
        const std::vector<MipLevel> chain = BuildMipChain(c.w, c.h, rgba.data());
        ASSERT_EQ(chain.size(), c.levels.size()) << c.w << "x" << c.h;
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.levels[i].first) << c.w << "x" << c.h << " level " << i;
            EXPECT_EQ(chain[i].height, c.levels[i].second) << c.w << "x" << c.h << " level " << i;
            EXPECT_EQ(chain[i].rgba.size(),
                      static_cast<size_t>(chain[i].width) * chain[i].height * 4);
            // A flat picture stays flat all the way down.
            for (uint8_t v : chain[i].rgba) EXPECT_EQ(v, 200);
        }
    }
}

TEST(MipChainTest, TexelsAverageTheirBlockAndOddEdgesAreNotDropped) {
    // 3 x 2: the level is 1 x 1 and takes all six texels, the odd third column included.
    const std::vector<uint8_t> odd = Grey(3, 2, {0, 30, 255, 60, 90, 255});
    const std::vector<MipLevel> chain = BuildMipChain(3, 2, odd.data());
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].rgba[0], (0 + 30 + 255 + 60 + 90 + 255 + 3) / 6);

    // 4 x 2 to 2 x 1: each texel its own 2 x 2 block, rounded to nearest.
    const std::vector<uint8_t> even = Grey(4, 2, {0, 1, 100, 100, 0, 2, 100, 101});
    const std::vector<MipLevel> halves = BuildMipChain(4, 2, even.data());
    ASSERT_GE(halves.size(), 1u);
    EXPECT_EQ(halves[0].rgba[0], 1);    // (0 + 1 + 0 + 2) / 4 = 0.75
    EXPECT_EQ(halves[0].rgba[4], 100);  // 100.25
}

TEST(MipChainTest, ChannelsAreAveragedApart) {
    // A premultiplied red texel beside a transparent one gives half-strength red, not a
    // darker or tinted one.
    const std::vector<uint8_t> rgba = {200, 0, 0, 200, 0, 0, 0, 0};
    const std::vector<MipLevel> chain = BuildMipChain(2, 1, rgba.data());
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].rgba, (std::vector<uint8_t>{100, 0, 0, 100}));
}

}  // namespace
