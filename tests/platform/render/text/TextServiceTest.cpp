#include "platform/render/text/TextService.h"

#include "platform/render/DriverLeakScope.h"
#include "platform/render/gles/GlQuadBatch.h"
#include "platform/render/gles/GlUiAtlas.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <fstream>

#include <filesystem>

namespace {

class TextServiceTest : public EngineFixture {
protected:
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!text.Init()) GTEST_SKIP() << "no fonts on this machine";
    }
    std::string Joined(const std::vector<TextRun>& runs) {
        std::string out;
        for (const TextRun& r : runs)
            out += "[" + r.text + "|" + r.face + (r.rightToLeft ? "|rtl]" : "]");
        return out;
    }
    TextService text;
};

TEST_F(TextServiceTest, ArabicRunsRightToLeftWithItsNumberInOrder) {
    // "Level 12" in Arabic: the number stays "12" (not "21") and sits left of the word.
    const std::vector<TextRun> runs = text.Layout("المستوى 12", 32);
    ASSERT_EQ(runs.size(), 2u) << Joined(runs);
    EXPECT_EQ(runs[0].text, "12");
    EXPECT_FALSE(runs[0].rightToLeft);
    EXPECT_TRUE(runs[1].rightToLeft);
    EXPECT_EQ(runs[1].face, "NotoSansArabic");
    EXPECT_EQ(runs[1].text, "المستوى ");  // the space between belongs to the Arabic side
    // Runs are placed edge to edge from the left.
    EXPECT_EQ(runs[1].x, runs[0].x + runs[0].width);
    EXPECT_TRUE(text.Covers("تم فتح الموقف مقابل 1000 عملة!", 32));
}

TEST_F(TextServiceTest, EachScriptGetsAFaceThatHasItsGlyphs) {
    // Han follows the language; kana and Hangul always take their own faces; Latin stays Latin.
    struct Case {
        const char* language;
        const char* text;
        const char* face;
    };
    const Case cases[] = {
        {"en", "Level 5", "NotoSans"},      {"zh", "简体中文", "NotoSansCJK-SC"},
        {"ja", "日本語", "NotoSansCJK-JP"}, {"zh", "日本語", "NotoSansCJK-SC"},
        {"en", "한국어", "NotoSansCJK-KR"}, {"en", "レベル", "NotoSansCJK-JP"},
        {"en", "Português", "NotoSans"},    {"en", "العربية", "NotoSansArabic"},
    };
    for (const Case& c : cases) {
        text.SetLanguage(c.language);
        const std::vector<TextRun> runs = text.Layout(c.text, 28);
        ASSERT_EQ(runs.size(), 1u) << c.text << " " << Joined(runs);
        EXPECT_EQ(runs[0].face, c.face) << c.text;
        EXPECT_TRUE(text.Covers(c.text, 28)) << c.text;
        EXPECT_GT(runs[0].width, 0) << c.text;
    }
    // A mixed line splits where the script changes, keeping the space with the Latin run.
    text.SetLanguage("zh");
    const std::vector<TextRun> mixed = text.Layout("Level 关卡", 28);
    ASSERT_EQ(mixed.size(), 2u) << Joined(mixed);
    EXPECT_EQ(mixed[0].text, "Level ");
    EXPECT_EQ(mixed[1].face, "NotoSansCJK-SC");
}

TEST_F(TextServiceTest, MeasureAndRenderAgree) {
    // The bitmap has the measured size, ink inside it, and two lines are twice as tall.
    const glm::ivec2 one = text.Measure("Bus Pier", 40, true);
    const glm::ivec2 two = text.Measure("Bus Pier\nBus", 40, true);
    EXPECT_GT(one.x, 100);
    EXPECT_EQ(two.x, one.x);
    EXPECT_EQ(two.y, 2 * one.y);
    const TextBitmap bmp = text.Render("Bus Pier", 40, true);
    ASSERT_EQ(bmp.width, one.x);
    ASSERT_EQ(bmp.height, one.y);
    int ink = 0;
    for (uint8_t a : bmp.alpha) ink += a > 128;
    EXPECT_GT(ink, 200);
    EXPECT_EQ(text.Measure("", 40).x, 0);
    // Broken UTF-8 is drawn with replacement marks, not a crash.
    EXPECT_GT(text.Measure("ok\xff\xfe", 40).x, text.Measure("ok", 40).x);
}

// Text is measured and drawn at many sizes (best fit tries them in turn) from one font per face
// and style, resized as asked: the answers at a size do not depend on the sizes asked before,
// and no size opens another font.
TEST_F(TextServiceTest, SizesShareOneFontPerFaceAndAnswerAsIfFresh) {
    const std::string line = "Bus 巴士 حافلة";
    TextService fresh;
    ASSERT_TRUE(fresh.Init());
    const glm::ivec2 at40 = fresh.Measure(line, 40, true);
    const TextBitmap drawn40 = fresh.Render(line, 40, true);
    text.Measure(line, 40, true);
    const size_t opened = text.OpenFonts();
    for (int size : {12, 64, 25, 90, 40}) {
        SCOPED_TRACE(size);
        text.Measure(line, size, true);
        EXPECT_EQ(text.LineHeight(size, true), fresh.LineHeight(size, true));
        EXPECT_EQ(text.OpenFonts(), opened);
    }
    EXPECT_EQ(text.Measure(line, 40, true), at40);
    const TextBitmap again = text.Render(line, 40, true);
    EXPECT_EQ(again.width, drawn40.width);
    EXPECT_EQ(again.height, drawn40.height);
    EXPECT_EQ(again.alpha, drawn40.alpha);
}

// How far the ink leans right, in pixels, from the bottom quarter of its rows to the top quarter
// (about 0 for an upright stroke, positive for a slanted one).
float Lean(const TextBitmap& bmp) {
    int first = -1, last = -1;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            if (bmp.alpha[static_cast<size_t>(y) * bmp.width + x] > 128) {
                if (first < 0) first = y;
                last = y;
            }
        }
    }
    if (first < 0) return 0;
    auto centre = [&](int from, int to) {
        double sum = 0, weight = 0;
        for (int y = from; y <= to; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                const double a = bmp.alpha[static_cast<size_t>(y) * bmp.width + x];
                sum += a * x;
                weight += a;
            }
        }
        return weight > 0 ? sum / weight : 0.0;
    };
    const int quarter = std::max(1, (last - first + 1) / 4);
    return static_cast<float>(centre(first, first + quarter - 1) -
                              centre(last - quarter + 1, last));
}

TEST_F(TextServiceTest, ItalicRunsMeasureAndDrawInTheirOwnFace) {
    // Italic Latin takes Noto Sans Italic (its own advances, its slanted strokes) and the
    // fallback face DejaVu Sans Oblique; the bitmap still has the measured size; upright text
    // keeps its upright strokes.
    struct Case {
        const char* text;  // vertical strokes only
        bool bold;
        const char* face;
    };
    const Case cases[] = {
        {"Ill", false, "NotoSans"}, {"Ill", true, "NotoSans"}, {"ⅠⅠ", false, "DejaVuSans"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.bold ? " bold" : ""));
        const TextBitmap upright = text.Render(c.text, 80, c.bold, false);
        const TextBitmap italic = text.Render(c.text, 80, c.bold, true);
        const glm::ivec2 size = text.Measure(c.text, 80, c.bold, true);
        EXPECT_EQ(italic.width, size.x);
        EXPECT_EQ(italic.height, size.y);
        EXPECT_LT(std::abs(Lean(upright)), 2.5f);
        EXPECT_GT(Lean(italic), 6.0f);
        EXPECT_EQ(text.Layout(c.text, 80, c.bold, true).at(0).face, c.face);
        EXPECT_EQ(text.Layout(c.text, 80, c.bold, false).at(0).face, c.face);
    }
    // The italic face's own advances, not the upright ones.
    EXPECT_NE(text.Measure("Bus Pier waiting", 40, false, true).x,
              text.Measure("Bus Pier waiting", 40, false, false).x);
    // Measured width is what the layout's runs add up to.
    int runs = 0;
    for (const TextRun& r : text.Layout("Bus Pier waiting", 40, false, true)) runs += r.width;
    EXPECT_EQ(runs, text.Measure("Bus Pier waiting", 40, false, true).x);
}

TEST_F(TextServiceTest, ScriptsWithoutItalicFacesStayUpright) {
    // Han and Arabic have no italic faces: asking for italic draws exactly the upright glyphs.
    text.SetLanguage("zh");
    for (const char* s : {"关卡", "المستوى"}) {
        SCOPED_TRACE(s);
        const TextBitmap upright = text.Render(s, 40, false, false);
        const TextBitmap italic = text.Render(s, 40, false, true);
        EXPECT_EQ(italic.width, upright.width);
        EXPECT_EQ(italic.height, upright.height);
        EXPECT_TRUE(italic.alpha == upright.alpha);
        EXPECT_TRUE(text.Covers(s, 40, false, true));
    }
}

// The sample view: a line in every language, drawn through the atlas into a PNG.
TEST_F(TextServiceTest, SampleViewInElevenLanguages) {
    OffscreenGlContext gl;
    if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
    GlQuadBatch batch;
    ASSERT_TRUE(batch.Init());
    GlUiAtlas atlas;

    struct Lang {
        const char* file;
        const char* code;
        const char* name;
    };
    const Lang langs[] = {
        {"ENG", "en", "English"},  {"CHN", "zh", "简体中文"},  {"JPN", "ja", "日本語"},
        {"KOR", "ko", "한국어"},   {"IND", "id", "Indonesia"}, {"SPA", "es", "Español"},
        {"FRA", "fr", "Français"}, {"ARA", "ar", "العربية"},   {"POR", "pt", "Português"},
        {"DEU", "de", "Deutsch"},  {"ITA", "it", "Italiano"}};
    const std::string root = std::string(BUSPIER_RESOURCES_DIR) + "/Config/Localizations/";
    auto quad = [&](uint32_t tex, glm::vec2 pos, glm::vec2 size, glm::vec2 uv0, glm::vec2 uv1,
                    glm::vec4 color) {
        const glm::vec3 c[4] = {{pos.x, pos.y, 0},
                                {pos.x + size.x, pos.y, 0},
                                {pos.x + size.x, pos.y + size.y, 0},
                                {pos.x, pos.y + size.y, 0}};
        batch.AddQuad(tex, c, uv0, uv1, color);
    };
    batch.Clear();
    quad(0, {0, 0}, {768, 1425}, {0, 0}, {1, 1}, {0.42f, 0.74f, 0.93f, 1});
    float y = 1425 - 110;
    for (const Lang& l : langs) {
        const std::string file = root + l.file + ".json";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const nlohmann::json doc = nlohmann::json::parse(in);
        const std::string level = doc.value("levelLower", std::string("?")) + "12";
        const std::string line = doc.value("unlockWaitPosCostCoin", std::string("?"));
        text.SetLanguage(l.code);
        const bool rtl = std::string(l.code) == "ar";
        EXPECT_TRUE(text.Covers(level, 30)) << l.file;
        EXPECT_TRUE(text.Covers(line, 26)) << l.file;
        quad(0, {24, y - 8}, {720, 118}, {0, 0}, {1, 1}, {1, 1, 1, 0.9f});
        const GlUiAtlas::Entry& a =
            *atlas.Get(text, l.name + std::string(" · ") + level, 30, true, false, false).entry;
        const GlUiAtlas::Entry& b = *atlas.Get(text, line, 26, false, false, rtl).entry;
        const float ax = rtl ? 720 - a.size.x : 44;
        const float bx = rtl ? 720 - b.size.x : 44;
        quad(a.texture, {ax, y + 52}, a.size, a.uv0, a.uv1, {0.16f, 0.18f, 0.3f, 1});
        quad(b.texture, {bx, y + 8}, b.size, b.uv0, b.uv1, {0.85f, 0.35f, 0.1f, 1});
        y -= 126;
    }
    glViewport(0, 0, gl.Width(), gl.Height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const int calls = batch.Draw(glm::ortho(0.0f, 768.0f, 0.0f, 1425.0f));
    // Panels and text alternate textures: the white pixel and the atlas.
    EXPECT_LE(calls, 2 * 11 + 1);
    const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(gl.WritePng(dir + "/languages.png"));
}

}  // namespace
