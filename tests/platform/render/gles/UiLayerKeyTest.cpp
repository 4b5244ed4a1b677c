/*
 * Builds the same small draw list afresh for each check and compares the keys UiLayerKey gives for
 * it. Equal content must give an equal key, and an edit to a batch inside the range must give a
 * different one. The key of the untouched list in English is the reference that the later
 * comparisons share.
 */
#include "platform/render/gles/UiLayerKey.h"

#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

UiDrawList Layers() {
    UiDrawList list;
    UiDrawBatch mesh;
    // Each call allocates its own sprite, so keys can match across calls only if they follow the
    // picture's content, such as its file name, and not the pointer.
    auto picture = std::make_shared<Sprite>();
    picture->file = "panel.png";
    mesh.texture = picture;
    mesh.vertices = {{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                     {{10, 0}, {1, 0}, {1, 1, 1, 1}},
                     {{10, 10}, {1, 1}, {1, 1, 1, 1}}};
    list.batches.push_back(mesh);
    UiDrawBatch text;
    text.kind = UiDrawBatch::Kind::Text;
    UiTextLine line;
    line.origin = {2, 3};
    UiTextRun run;
    run.text = "Level 12";
    line.runs.push_back(run);
    text.text.lines.push_back(line);
    list.batches.push_back(text);
    list.batches.push_back(mesh);  // past the range: never part of the key
    return list;
}

TEST(UiLayerKeyTest, AnythingThatChangesHowTheLayersLookChangesTheKey) {
    const uint64_t same = UiLayerKey(Layers(), 0, 2, "en");
    EXPECT_EQ(UiLayerKey(Layers(), 0, 2, "en"), same);
    UiDrawList outside = Layers();
    // Batch 2 lies just outside the range 0 to 2. The cases below make the same kind of alpha edit
    // in batch 0, where it must count.
    outside.batches[2].vertices[0].color.a = 0.5f;
    EXPECT_EQ(UiLayerKey(outside, 0, 2, "en"), same);

    struct Case {
        const char* what;
        std::function<void(UiDrawList&)> change;
    };
    // Edits stay within batches 0 and 1. Erasing the first batch still leaves two, text then mesh,
    // so the range 0 to 2 stays in bounds.
    const Case cases[] = {
        {"a corner moves", [](UiDrawList& l) { l.batches[0].vertices[1].position.x = 11; }},
        {"a colour fades", [](UiDrawList& l) { l.batches[0].vertices[2].color.a = 0.9f; }},
        {"a picture's part", [](UiDrawList& l) { l.batches[0].vertices[2].uv.y = 0.5f; }},
        {"another picture",
         [](UiDrawList& l) {
             // Batches 0 and 2 share one sprite, so batch 0 is given a new one instead of the
             // shared one being renamed.
             auto other = std::make_shared<Sprite>();
             other->file = "other.png";
             l.batches[0].texture = other;
         }},
        {"plain colour", [](UiDrawList& l) { l.batches[0].texture = nullptr; }},
        {"a clip",
         [](UiDrawList& l) {
             // Flag and rectangle change together, so this case does not tell which of them moved
             // the key.
             l.batches[0].clipped = true;
             l.batches[0].clip = {0, 0, 5, 5};
         }},
        {"another word",
         [](UiDrawList& l) { l.batches[1].text.lines[0].runs[0].text = "Level 13"; }},
        {"a larger font", [](UiDrawList& l) { l.batches[1].text.lines[0].runs[0].fontSize = 15; }},
        {"a bold run", [](UiDrawList& l) { l.batches[1].text.lines[0].runs[0].bold = true; }},
        {"a text colour",
         [](UiDrawList& l) {
             l.batches[1].text.lines[0].runs[0].color = {1, 0, 0, 1};
         }},
        {"a moved line", [](UiDrawList& l) { l.batches[1].text.lines[0].origin.y = 4; }},
        {"a scaled text", [](UiDrawList& l) { l.batches[1].text.toScreen[0][0] = 1.1f; }},
        {"an outline", [](UiDrawList& l) { l.batches[1].text.outline = true; }},
        {"one batch fewer", [](UiDrawList& l) { l.batches.erase(l.batches.begin()); }},
    };
    for (const Case& c : cases) {
        UiDrawList list = Layers();
        c.change(list);
        EXPECT_NE(UiLayerKey(list, 0, 2, "en"), same) << c.what;
    }
    // The same texts in Japanese faces look different.
    EXPECT_NE(UiLayerKey(Layers(), 0, 2, "ja"), same);
}

}  // namespace
