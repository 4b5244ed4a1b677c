/*
 * Turns a legal document into display elements. Build passes each block to AppendBlock, which
 * picks size, colour and spacing by block type and takes the markup from BlockText, which uses
 * RunsMarkup when there are inline runs. If no block adds an element, Build cuts the raw text into
 * paragraphs instead. Tags and list prefixes are put around text that is already escaped, and that
 * order must stay, or they would be escaped too.
 */
#include "online/LegalDocumentElements.h"

#include "online/LegalText.h"
#include "online/LoginGatewayPalette.h"

#include <cctype>

namespace Kelto {
namespace {

using P = LoginGatewayPalette;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// True for an empty string as well.
bool Blank(const std::string& s) {
    for (char c : s) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

LegalElement TextElement(std::string markup, int size, bool bold, Rgba8 color, float spacing) {
    LegalElement e;
    e.markup = std::move(markup);
    e.fontSize = size;
    e.bold = bold;
    e.color = color.ToColor();
    e.spacing = spacing;
    return e;
}

// Appends the block's elements; false when the block rendered nothing.
bool AppendBlock(const LoginLegalBlockData& block, std::vector<LegalElement>& out) {
    // Lowercased so that "Heading" matches too; a type that fits no branch is shown as a plain
    // paragraph.
    const std::string type = Lower(block.type);
    if (type == "heading") {
        // Level 0 or below counts as a top heading; level 3 and deeper share size 20 and differ
        // from body text by weight and spacing.
        const int size = block.level <= 1 ? 28 : block.level == 2 ? 24 : 20;
        out.push_back(TextElement(LegalDocumentElements::BlockText(block.text, block.runs), size,
                                  true, P::InkColor, 16));
        return true;
    }
    if (type == "list") {
        auto prefix = [&](size_t i) {
            // The number comes from the item's position, so index 0 shows as "1. ".
            return block.ordered ? std::to_string(i + 1) + ". " : std::string("• ");
        };
        if (!block.items.empty()) {
            for (size_t i = 0; i < block.items.size(); ++i) {
                const auto& item = block.items[i];
                out.push_back(
                    TextElement(prefix(i) + LegalDocumentElements::BlockText(item.text, item.runs),
                                20, false, P::InkColor, 10));
            }
            return true;
        }
        // A list with text but no items becomes a single entry, numbered 1 or bulleted.
        if (!block.text.empty()) {
            out.push_back(TextElement(prefix(0) + LegalDocumentElements::BlockText(block.text, {}),
                                      20, false, P::InkColor, 10));
            return true;
        }
        // Reports that nothing was added, so a document made up of empty lists still gets the raw
        // text.
        return false;
    }
    if (type == "divider") {
        LegalElement e;
        e.kind = LegalElement::Kind::Divider;
        e.color = P::DividerColor;
        e.height = LegalDocumentElements::kDividerHeight;
        e.spacing = 0;
        out.push_back(e);
        return true;
    }
    if (type == "quote") {
        out.push_back(
            TextElement("<i>" + LegalDocumentElements::BlockText(block.text, block.runs) + "</i>",
                        20, false, P::SecondaryInkColor, 12));
        return true;
    }
    out.push_back(TextElement(LegalDocumentElements::BlockText(block.text, block.runs), 20, false,
                              P::InkColor, 12));
    return true;
}

}  // namespace

std::string LegalDocumentElements::RunsMarkup(const std::vector<LoginLegalInlineRunData>& runs) {
    std::string out;
    const std::string linkColor = "<color=#" + P::LinkActiveColor.Hex6() + ">";
    for (const LoginLegalInlineRunData& run : runs) {
        // Decoding must come before escaping: an encoded angle bracket turns into a real one and
        // is then escaped. The other way round it would come out live and could open a tag.
        std::string piece = EscapeRichText(DecodeHtmlEntities(run.text));
        // Each step wraps the one before, so the tags nest properly: colour outside italic, italic
        // outside bold.
        if (run.bold) piece = "<b>" + piece + "</b>";
        if (run.italic) piece = "<i>" + piece + "</i>";
        if (!run.link.empty()) piece = linkColor + piece + "</color>";
        out += piece;
    }
    return out;
}

std::string LegalDocumentElements::BlockText(const std::string& text,
                                             const std::vector<LoginLegalInlineRunData>& runs) {
    // Runs take the place of the plain text and skip the tag stripping and blank-line clean-up of
    // NormalizeLegalText.
    if (!runs.empty()) return RunsMarkup(runs);
    return EscapeRichText(NormalizeLegalText(text));
}

std::vector<LegalElement> LegalDocumentElements::Build(const LoginLegalDocumentData& document) {
    std::vector<LegalElement> out;
    bool rendered = false;
    // The |= does not short-circuit, so AppendBlock runs for every block even after one has
    // rendered.
    for (const LoginLegalBlockData& block : document.blocks) rendered |= AppendBlock(block, out);
    if (rendered) return out;

    const std::string text = NormalizeLegalText(document.raw_text);
    size_t start = 0;
    // With "a\n\nb" the pieces start at 0 and 3; the last one sets start to size + 2, which ends
    // the loop. An empty text makes one blank piece, which is skipped, and the list stays empty.
    while (start <= text.size()) {
        size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (!Blank(piece)) {
            out.push_back(
                TextElement(EscapeRichText(NormalizeLegalText(piece)), 20, false, P::InkColor, 12));
        }
        start = end + 2;
    }
    return out;
}

}  // namespace Kelto
