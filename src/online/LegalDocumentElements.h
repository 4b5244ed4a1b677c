#pragma once
// LegalDocumentElements: what the legal pop-up shows for one document, as a list of elements
// in reading order: rich-text paragraphs (markup, size, weight, colour, the space below) and
// divider lines. Headings, paragraphs, lists, quotes and dividers come from the document's
// blocks; inline runs carry bold, italic and links. A document whose blocks render nothing is
// shown from its raw text, split at blank lines. Every piece of document text is escaped, so a
// document can never open a markup tag of its own. Pure; any thread.
#include "online/LoginLegalBundleResponseData.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Kelto {

struct LegalElement {
    enum class Kind { Text, Divider };
    Kind kind = Kind::Text;
    std::string markup;  // rich text (Text only)
    int fontSize = 20;
    bool bold = false;
    glm::vec4 color{1};
    float spacing = 12;  // space below the element
    float height = 0;    // Divider only
};

class LegalDocumentElements {
public:
    static constexpr float kLineSpacing = 1.24f;
    static constexpr float kDividerHeight = 20;

    static std::vector<LegalElement> Build(const LoginLegalDocumentData& document);
    // The runs as markup: entities decoded, escaped, then bold, italic and link colour applied.
    static std::string RunsMarkup(const std::vector<LoginLegalInlineRunData>& runs);
    // A block's or list item's text: its runs when it has any, else the text normalized.
    static std::string BlockText(const std::string& text,
                                 const std::vector<LoginLegalInlineRunData>& runs);
};

}  // namespace Kelto
