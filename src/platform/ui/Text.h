#pragma once
// Text: a string drawn in its element's rectangle, laid out by TextLayout with the installed
// TextMeasurer. Rich text (<color>, <b>, <i>, <size>) is on by default. Preferred width is the
// widest line without wrapping; preferred height is the height of all lines wrapped at the current
// width. Best fit shrinks the font (from fontSize down to minFontSize... maxFontSize) until the
// text fits. An outline (here or through an Outline component) is drawn under the letters.
// Template keys: text, fontSize, color, alignment ("UpperLeft" ... "LowerRight"), richText,
// fontStyle ("Normal", "Bold", "Italic", "BoldAndItalic"), horizontalOverflow ("Wrap", "Overflow"),
// verticalOverflow
// ("Truncate", "Overflow"), lineSpacing, bestFit, minFontSize, maxFontSize, outline,
// outlineColor, outlineDistance, raycastTarget.
// Owned by its GameObject; main thread only.
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextLayout.h"

#include <string>

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int s) { fontSize = s; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor a) { alignment = a; }
    bool RichTextEnabled() const { return richText; }
    void SetRichText(bool v) { richText = v; }
    bool Bold() const { return bold; }
    void SetBold(bool v) { bold = v; }
    bool Italic() const { return italic; }
    void SetItalic(bool v) { italic = v; }
    bool Wraps() const { return wrap; }
    void SetWrap(bool v) { wrap = v; }
    bool TruncatesVertically() const { return truncate; }
    void SetTruncateVertically(bool v) { truncate = v; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float v) { lineSpacing = v; }
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool v, int minSize, int maxSize);
    bool HasOutline() const { return outline; }
    void SetOutline(bool on, glm::vec4 c = {0, 0, 0, 1}, glm::vec2 distance = {1, -1});
    glm::vec4 OutlineColor() const { return outlineColor; }
    glm::vec2 OutlineDistance() const { return outlineDistance; }

    // The font size used after best fit.
    int ResolvedFontSize() const;
    // The laid-out lines in rectangle space.
    TextLayoutResult Layout() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool BuildText(UiTextDraw& out) override;

    const char* TypeName() const override { return "Text"; }
    void Load(TemplateFields& fields) override;

protected:
    // Text draws no mesh of its own; the renderer draws the lines.
    void PopulateMesh(std::vector<UiVertex>&) override {}

private:
    TextLayoutResult LayoutAt(int size, const UiRect& rect, bool wrapLines,
                              bool truncateLines) const;

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    bool outline = false;
    glm::vec4 outlineColor{0, 0, 0, 1};
    glm::vec2 outlineDistance{1, -1};
};
