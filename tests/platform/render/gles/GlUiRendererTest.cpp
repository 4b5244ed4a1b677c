#include "platform/render/gles/GlUiRenderer.h"

#include "platform/render/DriverLeakScope.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "platform/templates/TemplateLoader.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

class GlUiRendererTest : public EngineFixture {
protected:
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
        if (!text.Init()) GTEST_SKIP() << "no fonts";
        TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
        ASSERT_TRUE(ui.Init());
        renderer.SetOverlay(&ui);
    }
    void TearDown() override { TextMeasurer::Reset(); }
    // Those elements on a full-screen canvas, laid out by one frame; null when they do not load.
    GameObject* Show(const nlohmann::json& children) {
        const nlohmann::json view = {
            {"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}, {"stretch", true}}}},
            {"children", children}};
        GameObject* root = TemplateLoader::Instantiate(view, nullptr, "test view");
        if (root) Driver().StepFrame();
        return root;
    }
    glm::vec4 Pixel(int x, int yFromBottom) {
        uint8_t px[4];
        glReadPixels(x, yFromBottom, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return glm::vec4(px[0], px[1], px[2], px[3]) / 255.0f;
    }

    OffscreenGlContext gl;
    GlesRenderer renderer;
    TextService text;
    GlUiRenderer ui{renderer.Textures(), &text};
};

TEST_F(GlUiRendererTest, PicturesAndPlainColourShareOneDrawCallAndTextsAnother) {
    // A screen of sprite images and a plain panel under outlined text costs two draw calls:
    // one for the picture sheet and one for the text sheet.
    nlohmann::json children = nlohmann::json::array();
    children.push_back(
        {{"name", "panel"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {400, 200}}, {"anchoredPosition", {0, 300}}},
           {{"type", "Image"}, {"color", "#FF0000"}}}}});
    for (int i = 0; i < 5; ++i) {
        children.push_back(
            {{"name", "icon" + std::to_string(i)},
             {"components",
              {{{"type", "RectTransform"},
                {"sizeDelta", {100, 100}},
                {"anchoredPosition", {-250 + i * 120, -200}}},
               {{"type", "Image"}, {"sprite", "Sprite/Sprite/ItemType" + std::to_string(i)}}}}});
    }
    children.push_back(
        {{"name", "label"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {500, 80}}, {"anchoredPosition", {0, 0}}},
           {{"type", "Text"},
            {"text", "关卡 12 · المستوى 12"},
            {"fontSize", 40},
            {"color", "#FFFFFF"},
            {"outline", true}}}}});
    ASSERT_TRUE(Show(children));
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(ui.LastDrawList().TextBatchCount(), 1);
    EXPECT_EQ(renderer.Stats().uiDrawCalls, 2);
    // The plain panel is drawn red where it stands (centre of the screen, 300 up).
    const glm::vec4 panel = Pixel(768 / 2 + 150, 1425 / 2 + 300 + 50);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_LT(panel.g, 0.1f);
    // The icons' own colours reach the screen: the first one is mostly blue.
    const glm::vec4 icon = Pixel(768 / 2 - 250 - 35, 1425 / 2 - 200);
    EXPECT_GT(icon.b, icon.r);
}

TEST_F(GlUiRendererTest, AScreenWithMorePicturesThanTheAtlasHoldsDrawsEachOneRight) {
    // An icon drawn first, then more level pictures than fit in the atlas at once: filling it
    // mid-frame must not repaint the icon with a picture written over its old place.
    auto image = [](const std::string& name, const std::string& sprite, float x, float y,
                    float size) {
        return nlohmann::json{{"name", name},
                              {"components",
                               {{{"type", "RectTransform"},
                                 {"sizeDelta", {size, size}},
                                 {"anchoredPosition", {x, y}}},
                                {{"type", "Image"}, {"sprite", sprite}}}}};
    };
    const int iconX = 768 / 2 - 300, iconY = 1425 / 2 + 600;
    auto iconPixels = [&] {
        std::vector<uint8_t> px(100 * 100 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(iconX - 50, iconY - 50, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    };
    nlohmann::json alone = nlohmann::json::array();
    alone.push_back(image("icon", "Sprite/Sprite/ItemType0", -300, 600, 100));
    GameObject* root = Show(alone);
    ASSERT_TRUE(root);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    const std::vector<uint8_t> expected = iconPixels();
    GameObject::Destroy(root);
    Driver().StepFrame();

    nlohmann::json crowded = alone;
    for (int n = 0; n < 120; ++n)  // 256 x 160 each: about 84 fill the atlas
        crowded.push_back(image("picture" + std::to_string(n),
                                "CollectIconImg/" + std::to_string(n), -330 + (n % 12) * 60,
                                400 - (n / 12) * 60, 50));
    root = Show(crowded);
    ASSERT_TRUE(root);
    // Frame after frame: the icon stays right, and once the atlas holds what this screen shows
    // it is not emptied and refilled every frame (pictures that do not fit draw on their own).
    int resetsBefore = 0;
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 2) resetsBefore = ui.Atlas().Resets();
        Driver().StepFrame();
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
        EXPECT_GT(renderer.Stats().uiDrawCalls, 1);  // some pictures did not fit in the atlas
        const std::vector<uint8_t> seen = iconPixels();
        int worst = 0;
        for (size_t i = 0; i < seen.size(); ++i)
            worst = std::max(worst, std::abs(seen[i] - expected[i]));
        EXPECT_LE(worst, 2);
    }
    EXPECT_EQ(ui.Atlas().Resets(), resetsBefore);
}

TEST_F(GlUiRendererTest, OutlinedTextLooksLikeItsCopiesDrawnOneByOne) {
    // Left: an outlined text. Right, 400 px over: four plain copies at the outline's diagonal
    // offsets in the outline colour, then the letters. The two must match pixel for pixel, both
    // for an opaque outline and a see-through one, on one line and wrapped onto two.
    struct Case {
        const char* outline;
        const char* text;
    };
    const Case cases[] = {{"#28304A", "Level 12 · المستوى"},
                          {"#28304A80", "Level 12 · المستوى"},
                          {"#101010", "Spot unlocked for 1000 coins in the shop!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outline) + " " + c.text);
        auto label = [&](const std::string& name, float x, float y, const char* color,
                         bool outline) {
            nlohmann::json text = {{"type", "Text"},     {"text", c.text},
                                   {"fontSize", 34},     {"color", color},
                                   {"outline", outline}, {"outlineColor", c.outline}};
            return nlohmann::json{{"name", name},
                                  {"components",
                                   {{{"type", "RectTransform"},
                                     {"sizeDelta", {300, 100}},
                                     {"anchoredPosition", {x, y}}},
                                    text}}};
        };
        nlohmann::json children = nlohmann::json::array();
        children.push_back(label("outlined", -200, 0, "#FFD040", true));
        for (glm::vec2 o : {glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            children.push_back(label("copy", 200 + o.x, o.y, c.outline, false));
        children.push_back(label("letters", 200, 0, "#FFD040", false));
        GameObject* root = Show(children);
        ASSERT_TRUE(root);
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());

        constexpr int kW = 320, kH = 120;
        const int left = 768 / 2 - 200 - kW / 2, bottom = 1425 / 2 - kH / 2;
        std::vector<uint8_t> a(kW * kH * 4), b(kW * kH * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(left, bottom, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, a.data());
        glReadPixels(left + 400, bottom, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, b.data());
        int worst = 0, outlinePixels = 0, letterPixels = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(a[i + ch] - b[i + ch]));
            // Dark and unlike the sky: outline; bright yellow: letters.
            if (a[i] < 90 && a[i + 1] < 90) ++outlinePixels;
            if (a[i] > 230 && a[i + 1] > 190 && a[i + 2] < 120) ++letterPixels;
        }
        EXPECT_LE(worst, 3);
        EXPECT_GT(outlinePixels, 50);  // there is an outline to compare
        EXPECT_GT(letterPixels, 100);
        GameObject::Destroy(root);
        Driver().StepFrame();
    }
}

TEST_F(GlUiRendererTest, ItalicRunsDrawSlantedBesideUprightOnes) {
    // One line "l <i>l</i> l": the middle stroke leans right from bottom to top, the upright
    // ones stand straight, and each stroke sits where the layout measured its run. Below it an
    // italic "l " (the same text as the line's first, upright run) must not reuse that run's
    // atlas picture.
    auto label = [](const char* name, const char* markup, float y) {
        return nlohmann::json{
            {"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {400, 140}}, {"anchoredPosition", {0, y}}},
              {{"type", "Text"},
               {"text", markup},
               {"fontSize", 100},
               {"color", "#FF00FF"},
               {"horizontalOverflow", "Overflow"}}}}};
    };
    GameObject* root = Show(nlohmann::json::array(
        {label("line", "l <i>l</i> l", 0), label("again", "<i>l </i>", -160)}));
    ASSERT_TRUE(root);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());

    // Rows 0..139 hold the lower text, rows 160..299 the line (rows run bottom up).
    constexpr int kW = 400, kH = 300;
    const int left = 768 / 2 - kW / 2, bottom = 1425 / 2 - 160 - 70;
    std::vector<uint8_t> px(kW * kH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(left, bottom, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    auto ink = [&](int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 4];
        return p[0] > 200 && p[1] < 80 && p[2] > 200;
    };
    struct Stroke {
        int from, to;   // columns
        int low, high;  // rows of the band it lies in
    };
    // Strokes: runs of columns with ink in rows low..high, left to right.
    auto strokes = [&](int low, int high) {
        std::vector<Stroke> out;
        for (int x = 0; x < kW; ++x) {
            bool any = false;
            for (int y = low; y <= high && !any; ++y) any = ink(x, y);
            if (!any) continue;
            if (!out.empty() && out.back().to >= x - 1)
                out.back().to = x;
            else
                out.push_back({x, x, low, high});
        }
        return out;
    };
    // How far the mean ink column of a stroke's top quarter lies right of its bottom quarter's.
    auto lean = [&](const Stroke& s) {
        int low = s.high, high = s.low;
        for (int y = s.low; y <= s.high; ++y) {
            for (int x = s.from; x <= s.to; ++x) {
                if (ink(x, y)) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        const int quarter = std::max(1, (high - low + 1) / 4);
        auto centre = [&](int y0, int y1) {
            double sum = 0, n = 0;
            for (int y = y0; y <= y1; ++y) {
                for (int x = s.from; x <= s.to; ++x) {
                    if (ink(x, y)) {
                        sum += x;
                        ++n;
                    }
                }
            }
            return n > 0 ? sum / n : 0.0;
        };
        return centre(high - quarter + 1, high) - centre(low, low + quarter - 1);
    };
    const std::vector<Stroke> line = strokes(160, 299);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_LT(std::abs(lean(line[0])), 2.0);
    EXPECT_GT(lean(line[1]), 8.0);
    EXPECT_LT(std::abs(lean(line[2])), 2.0);
    const std::vector<Stroke> again = strokes(0, 139);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_GT(lean(again[0]), 8.0);
    // The italic run is laid out at the italic face's width, and the stroke after it sits where
    // the layout put its run.
    const Text* shown = root->GetChild(0)->GetComponent<Text>();
    ASSERT_TRUE(shown);
    const auto runs = shown->Layout().lines.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].italic);
    EXPECT_FLOAT_EQ(runs[1].width, static_cast<float>(text.Measure("l", 100, false, true).x));
    const float space = static_cast<float>(text.Measure(" l", 100).x - text.Measure("l", 100).x);
    EXPECT_NEAR(static_cast<float>(line[2].from - line[0].from), runs[2].x - runs[0].x + space,
                2.0f);
    GameObject::Destroy(root);
    Driver().StepFrame();
}

}  // namespace

namespace {

class GlUiRendererBudgetTest : public GlUiRendererTest {
protected:
    static int Worst(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        return worst;
    }
};

TEST_F(GlUiRendererBudgetTest, ABudgetSpreadsANewScreenOverFramesThatEndAsOneFrameWithoutIt) {
    // A screen of new pictures, texts (some outlined), or both. With no time to spare the
    // frames show them a piece at a time and say so; the last one is the frame an unbudgeted
    // renderer draws at once.
    struct Case {
        const char* what;
        int pictures, texts;
    };
    const Case cases[] = {{"pictures", 5, 0}, {"texts", 0, 3}, {"both", 5, 3}};
    const char* words[] = {"Level 12", "关卡 12 · المستوى 12", "Spot unlocked"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < c.pictures; ++i) {
            children.push_back({{"name", "icon" + std::to_string(i)},
                                {"components",
                                 {{{"type", "RectTransform"},
                                   {"sizeDelta", {100, 100}},
                                   {"anchoredPosition", {-250 + i * 120, -200}}},
                                  {{"type", "Image"},
                                   {"sprite", "Sprite/Sprite/ItemType" + std::to_string(i)}}}}});
        }
        for (int i = 0; i < c.texts; ++i) {
            children.push_back({{"name", "label" + std::to_string(i)},
                                {"components",
                                 {{{"type", "RectTransform"},
                                   {"sizeDelta", {500, 80}},
                                   {"anchoredPosition", {0, 100 * i}}},
                                  {{"type", "Text"},
                                   {"text", words[i]},
                                   {"fontSize", 40},
                                   {"color", "#FFFFFF"},
                                   {"outline", i < 2}}}}});
        }
        GameObject* root = Show(children);
        ASSERT_TRUE(root);

        // Each renderer, and the texture cache, meets the screen for the first time.
        GlesRenderer scene;
        ASSERT_TRUE(scene.Init());
        GlUiRenderer whole(scene.Textures(), &text), budgeted(scene.Textures(), &text);
        ASSERT_TRUE(whole.Init() && budgeted.Init());
        scene.SetOverlay(&whole);
        auto frame = [&] {
            scene.RenderFrame(GetEngine(), gl.Width(), gl.Height());
            std::vector<uint8_t> px(static_cast<size_t>(gl.Width()) * gl.Height() * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, gl.Width(), gl.Height(), GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            return px;
        };
        const std::vector<uint8_t> expected = frame();
        EXPECT_FALSE(whole.Settling());

        budgeted.SetWorkBudget(0);
        scene.SetOverlay(&budgeted);
        std::vector<uint8_t> last = frame();
        EXPECT_TRUE(budgeted.Settling());
        EXPECT_GT(Worst(last, expected), 100);  // something is missing
        int frames = 1;
        // Pictures are read on other threads and shown once read, so the count is not exact.
        while (budgeted.Settling() && frames < 500) {
            last = frame();
            ++frames;
        }
        EXPECT_FALSE(budgeted.Settling());
        EXPECT_GE(frames, c.pictures + c.texts);  // one piece of work a frame
        EXPECT_LE(Worst(last, expected), 2);
        GameObject::Destroy(root);
        Driver().StepFrame();
    }
}

}  // namespace
