#include "platform/render/gles/AtlasShelves.h"

#include <gtest/gtest.h>

namespace {

TEST(AtlasShelvesTest, RectanglesFillShelvesLeftToRightThenStackBelow) {
    // A 100 x 50 sheet with 2 px of padding, filled step by step.
    AtlasShelves shelves(100, 50, 2);
    const struct {
        int w, h;
        bool placed;
        glm::ivec2 at;
    } steps[] = {
        {40, 10, true, {0, 0}},
        {40, 20, true, {42, 0}},  // same shelf, which grows to 20 tall
        {30, 5, true, {0, 22}},   // 84 + 30 + 2 is past the edge: a new shelf under the tall one
        {60, 24, true, {32, 22}},
        {10, 1, false, {}},  // no room on this shelf, and a new one would end at 48 + 1 + 2
        {0, 5, false, {}},   // nothing to place
        {99, 1, false, {}},  // wider than the sheet with its pad
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
        EXPECT_EQ(shelves.Fits(s.w, s.h), s.placed);
        glm::ivec2 got{-1};
        EXPECT_EQ(shelves.Place(s.w, s.h, got), s.placed);
        if (s.placed) EXPECT_EQ(got, s.at);
    }
    EXPECT_EQ(shelves.UsedHeight(), 48);
}

TEST(AtlasShelvesTest, ClearingStartsAgainAtTheTop) {
    AtlasShelves shelves(100, 50, 2);
    glm::ivec2 at;
    ASSERT_TRUE(shelves.Place(98, 48, at));
    EXPECT_FALSE(shelves.Fits(1, 1));
    shelves.Clear();
    EXPECT_EQ(shelves.UsedHeight(), 0);
    ASSERT_TRUE(shelves.Place(98, 48, at));
    EXPECT_EQ(at, glm::ivec2(0, 0));
}

}  // namespace
