/*
 * Breaks styled runs into lines that fit a rectangle and places them by alignment. Split cuts the
 * runs into pieces, Lay measures each piece and gathers them into lines through Append, and a
 * second pass sums the heights and finds the widest line. Only then is the vertical start known,
 * so a last pass computes the baselines and drops lines that do not fit. The y axis points up:
 * lines go down from top.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace {
struct Piece {
    enum class Kind { Word, Space, Newline } kind;
    size_t span;
    std::string text;
    bool wide = false;
};

// Splits runs into words, space runs, single wide characters and line breaks.
std::vector<Piece> Split(const std::vector<RichSpan>& spans) {
    std::vector<Piece> out;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        for (size_t at = 0; at < t.size();) {
            const size_t start = at;
            const char32_t cp = Utf8::Next(t, at);
            std::string one(t.substr(start, at - start));
            if (cp == '\n') {
                out.push_back({Piece::Kind::Newline, s, "", false});
                continue;
            }
            const Piece::Kind kind =
                (cp == ' ' || cp == '\t') ? Piece::Kind::Space : Piece::Kind::Word;
            const bool wide = Utf8::IsWide(cp);
            // Neighbouring characters join only within one run and kind, and wide ones stand alone
            // so a line can break beside them. A change of run inside a word therefore also allows
            // a break.
            const bool joins = !out.empty() && out.back().span == s && out.back().kind == kind &&
                               !wide && !out.back().wide;
            if (joins) {
                out.back().text += one;
            } else {
                out.push_back({kind, s, std::move(one), wide});
            }
        }
    }
    return out;
}

struct LineBuild {
    std::vector<UiTextRun> runs;
    float width = 0;         // including trailing spaces
    float trimmedWidth = 0;  // without trailing spaces
    float maxFont = 0;
    bool wrapped = false;  // ended by a wrap: its trailing spaces do not count
};

void Append(LineBuild& line, const RichSpan& span, const std::string& text, float width,
            bool isSpace) {
    if (!line.runs.empty()) {
        UiTextRun& last = line.runs.back();
        if (last.fontSize == span.fontSize && last.color == span.color && last.bold == span.bold &&
            last.italic == span.italic) {
            last.text += text;
            last.width += width;
            line.width += width;
            // A later word takes the spaces before it into the trimmed width: word 20 and space 5
            // give width 25, trimmed 20; a further word of 10 makes both 35.
            if (!isSpace) line.trimmedWidth = line.width;
            line.maxFont = std::max(line.maxFont, span.fontSize);
            return;
        }
    }
    line.runs.push_back(
        {text, span.fontSize, span.color, span.bold, span.italic, line.width, width});
    line.width += width;
    if (!isSpace) line.trimmedWidth = line.width;
    line.maxFont = std::max(line.maxFont, span.fontSize);
}
}  // namespace

TextLayoutResult TextLayout::Lay(const std::vector<RichSpan>& spans, const TextLayoutSettings& st) {
    TextMeasurer& m = TextMeasurer::Current();
    const float maxWidth = st.wrap ? std::max(st.rect.width, 0.0f) : 1e30f;
    std::vector<LineBuild> lines(1);
    for (const Piece& p : Split(spans)) {
        const RichSpan& span = spans[p.span];
        if (p.kind == Piece::Kind::Newline) {
            // An otherwise blank line takes its height from the font of its line break.
            lines.back().maxFont = std::max(lines.back().maxFont, span.fontSize);
            lines.emplace_back();
            continue;
        }
        LineBuild* line = &lines.back();
        const float w = m.Advance(p.text, span.fontSize, span.bold, span.italic);
        if (p.kind == Piece::Kind::Space) {
            Append(*line, span, p.text, w, true);
            continue;
        }
        if (line->width + w > maxWidth && line->trimmedWidth > 0) {
            // Start a new line; the spaces that ended the old one do not count in its width.
            line->wrapped = true;
            // Adding a line may move the vector's storage, so the pointer must be fetched again.
            lines.emplace_back();
            line = &lines.back();
        }
        if (w <= maxWidth || !st.wrap) {
            Append(*line, span, p.text, w, false);
            continue;
        }
        // A word longer than the line: place it character by character.
        for (size_t at = 0; at < p.text.size();) {
            const size_t start = at;
            Utf8::Next(p.text, at);
            const std::string ch = p.text.substr(start, at - start);
            const float cw = m.Advance(ch, span.fontSize, span.bold, span.italic);
            // Asking for some width on the line first puts at least one character on it, even when
            // the rectangle has no width.
            if (line->width + cw > maxWidth && line->width > 0) {
                line->wrapped = true;
                lines.emplace_back();
                line = &lines.back();
            }
            Append(*line, span, ch, cw, false);
        }
    }

    TextLayoutResult result;
    std::vector<float> heights;
    for (LineBuild& l : lines) {
        if (l.maxFont <= 0) l.maxFont = st.baseFontSize;
        heights.push_back(m.LineHeight(l.maxFont) * st.lineSpacing);
        result.height += heights.back();
        // Spaces typed at the end of a line count (a price "900 " keeps its gap).
        if (!l.wrapped) l.trimmedWidth = l.width;
        result.width = std::max(result.width, l.trimmedWidth);
    }
    const glm::vec2 frac = AnchorFraction(st.alignment);
    const UiRect& r = st.rect;
    // With a rectangle from 0 to 100, text 40 high and frac.y 0.5, top is 100 - 60 * 0.5 = 70,
    // which centres the text.
    float top = r.y + r.height - (r.height - result.height) * (1.0f - frac.y);
    // When lines must be dropped the text starts at the top whatever the alignment, so the first
    // ones stay.
    if (st.truncateVertical && result.height > r.height) top = r.y + r.height;
    float used = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        LineBuild& l = lines[i];
        // The result's width and height still include the lines cut off here.
        if (st.truncateVertical && used + heights[i] > r.height + 0.01f) break;
        UiTextLine out;
        out.width = l.trimmedWidth;
        // Half of the extra line spacing goes above the letters: line height 20 at spacing 1.5 is
        // 30, so the baseline moves down by 5.
        out.origin = {
            r.x + (r.width - l.trimmedWidth) * frac.x,
            top - used - m.Ascent(l.maxFont) - (heights[i] - m.LineHeight(l.maxFont)) * 0.5f};
        // Trailing spaces are not drawn.
        while (!l.runs.empty() && l.runs.back().x >= l.trimmedWidth && l.trimmedWidth > 0)
            l.runs.pop_back();
        out.runs = std::move(l.runs);
        // Blank lines are not returned but still take up height.
        if (!out.runs.empty()) result.lines.push_back(std::move(out));
        used += heights[i];
    }
    return result;
}
