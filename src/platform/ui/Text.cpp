/*
 * Turns a string and its style settings into positioned lines for the renderer. LayoutAt is the
 * one path from markup to lines: drawing, best fit and the preferred sizes go through it with
 * different sizes, rectangles and limits. No layout is kept here, so each call parses and lays out
 * again, and setters need not mark anything as stale.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void Text::SetBestFit(bool v, int minSize, int maxSize) {
    bestFit = v;
    // Keeps the minimum at 1 or more and the maximum no lower than it: a call with 20 and 12
    // stores 20 for both.
    minFontSize = std::max(1, minSize);
    maxFontSize = std::max(minFontSize, maxSize);
}

void Text::SetOutline(bool on, glm::vec4 c, glm::vec2 distance) {
    outline = on;
    outlineColor = c;
    outlineDistance = distance;
}

TextLayoutResult Text::LayoutAt(int size, const UiRect& rect, bool wrapLines,
                                bool truncateLines) const {
    const glm::vec4 c = color * tint;
    const auto spans = RichText::Parse(text, richText, static_cast<float>(size), c, bold, italic);
    TextLayoutSettings st;
    st.rect = rect;
    st.alignment = alignment;
    st.wrap = wrapLines;
    st.truncateVertical = truncateLines;
    st.lineSpacing = lineSpacing;
    st.baseFontSize = static_cast<float>(size);
    return TextLayout::Lay(spans, st);
}

int Text::ResolvedFontSize() const {
    if (!bestFit) return fontSize;
    const RectTransform* r = Rect();
    if (!r) return fontSize;
    const UiRect rect = r->Rect();
    // Tries sizes from the largest down and takes the first that fits, at the cost of a full
    // layout per size. Truncation is off so that the height counts every line. Width matters only
    // without wrapping, since wrapped lines are broken to the rectangle. The minimum is returned
    // untested.
    for (int size = maxFontSize; size > minFontSize; --size) {
        const TextLayoutResult l = LayoutAt(size, rect, wrap, false);
        if (l.height <= rect.height + 0.01f && (wrap || l.width <= rect.width + 0.01f)) return size;
    }
    return minFontSize;
}

TextLayoutResult Text::Layout() const {
    const RectTransform* r = Rect();
    const UiRect rect = r ? r->Rect() : UiRect{};
    return LayoutAt(ResolvedFontSize(), rect, wrap, truncate);
}

float Text::PreferredWidth() const {
    // The empty rectangle does no harm because nothing wraps or truncates here. Best fit is left
    // out: fontSize counts.
    return LayoutAt(fontSize, UiRect{0, 0, 0, 0}, false, false).width;
}

float Text::PreferredHeight() const {
    const RectTransform* r = Rect();
    UiRect rect = r ? r->Rect() : UiRect{};
    return LayoutAt(fontSize, rect, wrap, false).height;
}

bool Text::BuildText(UiTextDraw& out) {
    if (text.empty()) return false;
    const RectTransform* r = Rect();
    if (!r) return false;
    TextLayoutResult l = Layout();
    if (l.lines.empty()) return false;
    out.toScreen = transform().LocalToWorldMatrix();
    out.rect = r->Rect();
    out.lines = std::move(l.lines);
    out.outline = outline;
    out.outlineColor = outlineColor;
    out.outlineDistance = outlineDistance;
    // An enabled Outline component overrides the text's own outline settings, even when those are
    // off.
    if (const Outline* o = GetComponent<Outline>(); o && o->IsActiveAndEnabled()) {
        out.outline = true;
        out.outlineColor = o->effectColor;
        out.outlineDistance = o->effectDistance;
    }
    return true;
}

void Text::Load(TemplateFields& fields) {
    Graphic::Load(fields);
    text = fields.String("text", text);
    fontSize = fields.Int("fontSize", fontSize);
    const std::string a = fields.String("alignment", "UpperLeft");
    if (!ParseTextAnchor(a, alignment))
        Log::Error("Text: {}: unknown alignment {}", fields.Context(), a);
    richText = fields.Bool("richText", richText);
    const std::string style = fields.String("fontStyle", "Normal");
    bold = style == "Bold" || style == "BoldAndItalic";
    italic = style == "Italic" || style == "BoldAndItalic";
    const std::string h = fields.String("horizontalOverflow", "Wrap");
    // Every value except "Overflow" wraps; truncation below follows the same rule.
    wrap = h != "Overflow";
    const std::string v = fields.String("verticalOverflow", "Truncate");
    truncate = v != "Overflow";
    lineSpacing = fields.Float("lineSpacing", lineSpacing);
    bestFit = fields.Bool("bestFit", bestFit);
    minFontSize = fields.Int("minFontSize", minFontSize);
    // Without the key the limit rises to fontSize, which must be read first: fontSize 60 gives 60,
    // not the default 40.
    maxFontSize = fields.Int("maxFontSize", std::max(maxFontSize, fontSize));
    outline = fields.Bool("outline", outline);
    outlineColor = fields.Color("outlineColor", outlineColor);
    outlineDistance = fields.Vec2("outlineDistance", outlineDistance);
}
