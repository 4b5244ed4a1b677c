#include "platform/ui/Text.h"

#include "UiTestSupport.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class TextTest : public EngineFixture {
protected:
    Text& MakeText(glm::vec2 size, const std::string& s, int fontSize = 20) {
        GameObject* canvas = MakeCanvas();
        Text& t = MakeRect("T", canvas, size)->AddComponent<Text>();
        t.SetText(s);
        t.SetFontSize(fontSize);
        return t;
    }
    std::vector<std::string> Lines(Text& t) {
        std::vector<std::string> out;
        for (const auto& l : t.Layout().lines) {
            std::string s;
            for (const auto& r : l.runs) s += r.text;
            out.push_back(s);
        }
        return out;
    }
};

// The markup subset becomes styled runs; anything else stays as typed.
TEST_F(TextTest, RichTextRuns) {
    const auto spans = RichText::Parse("a<b>b<size=30>c</size></b><color=red>d</color> 1<2 <x>",
                                       true, 10, glm::vec4(1), false);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_TRUE(spans[1].bold);
    EXPECT_EQ(spans[2].fontSize, 30);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_EQ(spans[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(spans[4].text, " 1<2 <x>");
    EXPECT_FALSE(spans[4].bold);
    EXPECT_EQ(RichText::Strip("<color=#00FF00>Lv</color> 5"), "Lv 5");
    // Without rich text the tags are text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false, 10, glm::vec4(1), false)[0].text, "<b>x</b>");
}

// <i> marks its runs italic, nests with <b>, and the base style can be italic itself.
TEST_F(TextTest, RichTextItalicRuns) {
    const auto spans = RichText::Parse("a<i>b<b>c</b></i>d", true, 10, glm::vec4(1), false, false);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_FALSE(spans[0].italic);
    EXPECT_TRUE(spans[1].italic);
    EXPECT_FALSE(spans[1].bold);
    EXPECT_TRUE(spans[2].italic);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_FALSE(spans[3].italic);
    const auto base = RichText::Parse("x<b>y</b>", true, 10, glm::vec4(1), false, true);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_TRUE(base[0].italic);
    EXPECT_TRUE(base[1].italic && base[1].bold);
}

// Italic and upright runs share a line as separate runs, measured and wrapped in their own
// slant; the fontStyle key sets the base slant.
TEST_F(TextTest, ItalicRunsAreMeasuredInTheirOwnSlant) {
    struct WideItalic : ApproximateTextMeasurer {
        float Advance(std::string_view s, float size, bool bold, bool italic) override {
            return ApproximateTextMeasurer::Advance(s, size, bold, italic) * (italic ? 2 : 1);
        }
    };
    TextMeasurer::Install(std::make_unique<WideItalic>());
    Text& t = MakeText({200, 100}, "ab <i>cd</i> ef", 20);  // upright 10 px a character
    const auto line = t.Layout().lines.at(0);
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[1].text, "cd");
    EXPECT_TRUE(line.runs[1].italic);
    EXPECT_FALSE(line.runs[0].italic);
    EXPECT_FALSE(line.runs[2].italic);
    EXPECT_FLOAT_EQ(line.runs[1].width, 40);
    EXPECT_FLOAT_EQ(line.runs[2].x, 30 + 40);
    // Upright, "ab cd ef" (80 px) fits in 85 px; with the wide italic word it wraps.
    Text& narrow = MakeText({85, 100}, "ab <i>cd</i> ef", 20);
    EXPECT_EQ(Lines(narrow), (std::vector<std::string>{"ab cd", "ef"}));
    narrow.SetText("ab cd ef");
    EXPECT_EQ(Lines(narrow), (std::vector<std::string>{"ab cd ef"}));
    TextMeasurer::Reset();

    GameObject* canvas = MakeCanvas();
    for (const auto& [style, bold, italic] :
         {std::tuple{"Italic", false, true}, std::tuple{"BoldAndItalic", true, true},
          std::tuple{"Bold", true, false}, std::tuple{"Normal", false, false}}) {
        nlohmann::json j = {{"fontStyle", style}};
        TemplateFields fields(j, "test");
        Text& loaded = MakeRect("L", canvas, {10, 10})->AddComponent<Text>();
        loaded.Load(fields);
        EXPECT_EQ(loaded.Bold(), bold) << style;
        EXPECT_EQ(loaded.Italic(), italic) << style;
    }
}

// Escaped brackets show as brackets and never open a tag; other entities stay as typed.
TEST_F(TextTest, RichTextEscapedBrackets) {
    const auto spans =
        RichText::Parse("&lt;b&gt;x&lt;/b&gt; &amp; <b>y</b>", true, 10, glm::vec4(1), false);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "<b>x</b> &amp; ");
    EXPECT_FALSE(spans[0].bold);
    EXPECT_TRUE(spans[1].bold);
    // Without rich text nothing is decoded.
    EXPECT_EQ(RichText::Parse("&lt;", false, 10, glm::vec4(1), false)[0].text, "&lt;");
}

// Lines break at spaces, CJK text breaks between characters, "\n" always breaks.
TEST_F(TextTest, LineBreaking) {
    // 10 px per narrow character at size 20.
    Text& t = MakeText({100, 200}, "aaaa bbbb cccc\nd");
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"aaaa bbbb ", "cccc", "d"}));
    t.SetText("一二三四五六七");  // 20 px each
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"一二三四五", "六七"}));
    t.SetText("abcdefghijklmn");  // one word longer than the line
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"abcdefghij", "klmn"}));
}

// Preferred width is the unwrapped width; preferred height counts the wrapped lines.
TEST_F(TextTest, PreferredSizes) {
    Text& t = MakeText({100, 30}, "aaaa bbbb cccc");
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 140);
    EXPECT_FLOAT_EQ(t.PreferredHeight(), 2 * 24);
    // Truncation keeps only the line that fits the 30-unit height.
    EXPECT_EQ(Lines(t).size(), 1u);
}

// Alignment places lines in the rectangle.
TEST_F(TextTest, Alignment) {
    Text& t = MakeText({200, 100}, "abcd");  // 40 wide, 24 tall
    t.SetAlignment(TextAnchor::MiddleCenter);
    auto l = t.Layout().lines.at(0);
    EXPECT_FLOAT_EQ(l.origin.x, -20);
    EXPECT_FLOAT_EQ(l.origin.y, 12 - 19);
    t.SetAlignment(TextAnchor::LowerRight);
    l = t.Layout().lines.at(0);
    EXPECT_FLOAT_EQ(l.origin.x, 100 - 40);
    EXPECT_FLOAT_EQ(l.origin.y, -50 + 24 - 19);
}

// Best fit picks the largest size that fits.
TEST_F(TextTest, BestFitShrinks) {
    Text& t = MakeText({100, 30}, "abcdefghij", 20);  // 10 chars: fits one line at size <= 20
    t.SetBestFit(true, 8, 40);
    EXPECT_EQ(t.ResolvedFontSize(), 20);
    t.SetText("abcdefghijklmnopqrst");
    EXPECT_EQ(t.ResolvedFontSize(), 12);  // two lines of 12 * 1.2 = 28.8 fit; 13 gives 31.2
}

// An installed measurer decides the sizes.
TEST_F(TextTest, InstalledMeasurerIsUsed) {
    struct Wide : ApproximateTextMeasurer {
        float Advance(std::string_view s, float size, bool bold, bool italic) override {
            return ApproximateTextMeasurer::Advance(s, size, bold, italic) * 2;
        }
    };
    Text& t = MakeText({100, 30}, "abcd");
    TextMeasurer::Install(std::make_unique<Wide>());
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 80);
    TextMeasurer::Reset();
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 40);
}
}  // namespace
