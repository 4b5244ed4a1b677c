#include "online/LegalText.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Kelto;

namespace {

struct Case {
    const char* input;
    const char* expected;
};

TEST(LegalTextTest, NormalizeTurnsHtmlIntoPlainParagraphs) {
    // Entities, block tags, list items, stray tags, line ends and blank-line runs.
    const Case cases[] = {
        {"  Fish &amp; chips&nbsp;today  ", "Fish & chips today"},
        {"one<br>two<BR />three<br/ >four", "one\ntwo\nthree\nfour"},
        {"<ul><li>first</li><li>second</li></ul>", "- first\n\n- second"},
        {"<p>A</p><p>B</p>", "A\nB"},
        {"<h2>Title</h2>Body <b>bold</b> <span class=x>x</span>", "Title\nBody bold x"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"a  \t\n\t  b", "a\nb"},
        {"a\n\n\n\n\nb", "a\n\nb"},
        {"&lt;script&gt;alert(1)&lt;/script&gt;", "alert(1)"},
        {"1 < 2", "1 < 2"},
        {"&#65;&#x42;&unknown;", "AB&unknown;"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeLegalText(c.input), c.expected) << c.input;
}

TEST(LegalTextTest, SanitizeDisplayTextMakesOnePlainLine) {
    // A title holding an ampersand entity and a bold tag shows as plain text.
    const Case cases[] = {
        {"Terms &amp; <b>Conditions</b>", "Terms & Conditions"},
        {"  Privacy\r\n  Policy  ", "Privacy Policy"},
        {"a < b", "a < b"},
        {"<i></i>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SanitizeDisplayText(c.input), c.expected) << c.input;
}

TEST(LegalTextTest, EscapeKeepsMarkupOut) {
    // Brackets are escaped; everything else passes.
    EXPECT_EQ(EscapeRichText("<b>x</b> & y"), "&lt;b&gt;x&lt;/b&gt; & y");
}

TEST(LegalTextTest, AHugeDocumentIsNormalizedInOnePass) {
    // 200 KB of tagged text: handled without recursion, every tag gone.
    std::string big;
    while (big.size() < 200 * 1024) big += "<p>Clause &amp; <b>term</b></p>\n";
    const std::string out = NormalizeLegalText(big);
    EXPECT_EQ(out.find('<'), std::string::npos);
    EXPECT_EQ(out.substr(0, 13), "Clause & term");
}

}  // namespace
