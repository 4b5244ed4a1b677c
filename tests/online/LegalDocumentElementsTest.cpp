#include "online/LegalDocumentElements.h"

#include "online/LoginGatewayPalette.h"

#include <gtest/gtest.h>

using namespace Kelto;

namespace {

LoginLegalBlockData Block(std::string type, std::string text = "") {
    LoginLegalBlockData b;
    b.type = std::move(type);
    b.text = std::move(text);
    return b;
}

TEST(LegalDocumentElementsTest, BlocksRenderByType) {
    // Headings by level, quotes italic, dividers as lines, unknown types as paragraphs.
    LoginLegalDocumentData doc;
    LoginLegalBlockData h1 = Block("Heading", "Top"), h2 = Block("heading", "Sub"),
                        h3 = Block("heading", "Small");
    h2.level = 2;
    h3.level = 5;
    doc.blocks = {h1,
                  h2,
                  h3,
                  Block("quote", "Said"),
                  Block("divider"),
                  Block("", "Plain <x> a < b"),
                  Block("mystery", "Other")};
    const auto e = LegalDocumentElements::Build(doc);
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].fontSize, 28);
    EXPECT_TRUE(e[0].bold);
    EXPECT_EQ(e[0].spacing, 16);
    EXPECT_EQ(e[1].fontSize, 24);
    EXPECT_EQ(e[2].fontSize, 20);
    EXPECT_EQ(e[3].markup, "<i>Said</i>");
    EXPECT_EQ(e[3].color, LoginGatewayPalette::SecondaryInkColor.ToColor());
    EXPECT_EQ(e[4].kind, LegalElement::Kind::Divider);
    EXPECT_EQ(e[4].height, 20);
    EXPECT_EQ(e[5].markup, "Plain  a &lt; b");  // a tag is dropped, a lone bracket escaped
    EXPECT_EQ(e[6].markup, "Other");
}

TEST(LegalDocumentElementsTest, ListsNumberOrBulletTheirItems) {
    // An ordered list of three gives 1. 2. 3.; a list with only text gets one bullet; an empty
    // list renders nothing.
    LoginLegalBlockData ordered = Block("list");
    ordered.ordered = true;
    ordered.items = {{"a", {}}, {"b", {}}, {"c", {}}};
    LoginLegalDocumentData doc;
    doc.blocks = {ordered, Block("list", "lone"), Block("list")};
    const auto e = LegalDocumentElements::Build(doc);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].markup, "1. a");
    EXPECT_EQ(e[2].markup, "3. c");
    EXPECT_EQ(e[3].markup, "• lone");
    EXPECT_EQ(e[3].spacing, 10);
}

TEST(LegalDocumentElementsTest, RunsCarryBoldItalicAndLinks) {
    // Bold inside italic inside the link colour; entities decoded, then escaped.
    LoginLegalInlineRunData plain{"Read &amp; ", false, false, false, ""};
    LoginLegalInlineRunData styled{"<this>", true, true, true, "https://example.test"};
    EXPECT_EQ(LegalDocumentElements::RunsMarkup({plain, styled}),
              "Read & <color=#1A73E8><i><b>&lt;this&gt;</b></i></color>");
}

TEST(LegalDocumentElementsTest, WithoutRenderedBlocksTheRawTextShows) {
    // An empty list renders nothing, so the raw text is split at blank lines instead.
    LoginLegalDocumentData doc;
    doc.blocks = {Block("list")};
    doc.raw_text = "<p>First</p>\n\n  \n\nSecond &amp; last";
    const auto e = LegalDocumentElements::Build(doc);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].markup, "First");
    EXPECT_EQ(e[1].markup, "Second & last");
}

}  // namespace
