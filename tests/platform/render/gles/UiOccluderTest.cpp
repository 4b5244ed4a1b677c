#include "platform/render/gles/UiOccluder.h"

#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kW = 768, kH = 1425;

// Two triangles over [lo, hi]; `second` lists the corners of the second triangle
// (0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right), the first being 0, 1, 3.
UiDrawBatch Quad(glm::vec2 lo, glm::vec2 hi, float alpha, std::array<int, 3> second = {0, 3, 2}) {
    const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, {lo.x, hi.y}, hi};
    UiDrawBatch b;
    for (int c : {0, 1, 3, second[0], second[1], second[2]})
        b.vertices.push_back({corners[c], {0, 0}, {1, 1, 1, alpha}});
    return b;
}

std::shared_ptr<const Sprite> Picture(const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->file = file;
    return s;
}

TEST(UiOccluderTest, OnlyAnOpaqueQuadOverTheWholeScreenHidesWhatIsUnderIt) {
    const auto opaque = [](const std::string& file) { return file == "solid.png"; };
    const glm::vec2 lo(0, 0), hi(kW, kH);
    struct Case {
        const char* what;
        UiDrawBatch top;
        size_t first;  // the batch drawing starts at, with `top` as batch 2 of 4
    };
    UiDrawBatch clipped = Quad(lo, hi, 1);
    clipped.clipped = true;
    UiDrawBatch solid = Quad(lo, hi, 1);
    solid.texture = Picture("solid.png");
    UiDrawBatch seeThrough = Quad(lo, hi, 1);
    seeThrough.texture = Picture("glass.png");
    UiDrawBatch sliced = Quad({-10, -10}, {kW + 10, kH + 10}, 1);
    // A second quad after a small one in the same batch still counts.
    UiDrawBatch afterIcon = Quad({10, 10}, {50, 50}, 1);
    for (const UiVertex& v : Quad(lo, hi, 1).vertices) afterIcon.vertices.push_back(v);
    const Case cases[] = {
        {"plain colour", Quad(lo, hi, 1), 2},
        {"past the edges", sliced, 2},
        {"opaque picture", solid, 2},
        {"after an icon", afterIcon, 2},
        {"dimmed", Quad(lo, hi, 0.69f), 0},
        {"one pixel short", Quad(lo, {kW - 1, kH}, 1), 0},
        {"clipped", clipped, 0},
        {"see-through picture", seeThrough, 0},
        {"two halves over one corner", Quad(lo, hi, 1, {0, 1, 2}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        list.batches.push_back(Quad(lo, hi, 1));  // an opaque view under it all along
        list.batches.push_back(Quad({100, 100}, {200, 200}, 1));
        list.batches.push_back(c.top);
        UiDrawBatch text;
        text.kind = UiDrawBatch::Kind::Text;
        list.batches.push_back(text);
        EXPECT_EQ(FirstVisibleBatch(list, kW, kH, opaque), c.first);
    }
}

TEST(UiOccluderTest, NothingIsHiddenWithoutAnOccluder) {
    UiDrawList list;
    EXPECT_EQ(FirstVisibleBatch(list, kW, kH, [](const std::string&) { return true; }), 0u);
    list.batches.push_back(Quad({0, 0}, {kW, kH / 2}, 1));
    list.batches.push_back(Quad({0, kH / 2}, {kW, kH}, 1));
    // Two halves together cover the screen, but no one quad does.
    EXPECT_EQ(FirstVisibleBatch(list, kW, kH, [](const std::string&) { return true; }), 0u);
}

}  // namespace
