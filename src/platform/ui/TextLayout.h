#pragma once
// TextLayout: breaks styled runs into lines inside a rectangle and places them by alignment,
// using the installed TextMeasurer. Words break at spaces; wide (CJK) characters break
// anywhere; a word longer than the line breaks between characters; "\n" always breaks.
// Pure function of its inputs; main thread only (the measurer is shared).
#include "platform/ui/RichText.h"
#include "platform/ui/UiDrawList.h"

#include <vector>

struct TextLayoutSettings {
    UiRect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              // break lines at the rectangle's width
    bool truncateVertical = true;  // drop lines that do not fit the rectangle's height
    float lineSpacing = 1;
    float baseFontSize = 14;
};

struct TextLayoutResult {
    std::vector<UiTextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines (before any truncation)
};

namespace TextLayout {
TextLayoutResult Lay(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings);
}  // namespace TextLayout
