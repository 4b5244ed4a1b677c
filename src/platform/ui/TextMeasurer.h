#pragma once
// TextMeasurer: how wide and tall text is, for layout (line breaking, preferred sizes, best
// fit). The interface toolkit asks the installed measurer; the desktop game installs one backed
// by its real fonts, so preferred sizes match what is drawn. Without one, the approximate
// measurer gives deterministic sizes (used by headless runs and tests):
//   advance: 0.5 em per narrow character, 1 em per wide (CJK) character, bold 5 % wider,
//   italic as wide as upright;
//   line height 1.2 em, ascent 0.95 em.
// Main thread only; Install takes ownership, Reset restores the approximate one.
#include <memory>
#include <string_view>

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of a run of UTF-8 text on one line, in that weight and slant.
    virtual float Advance(std::string_view utf8, float fontSize, bool bold, bool italic) = 0;
    // Distance between the baselines of two lines at line spacing 1.
    virtual float LineHeight(float fontSize) = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float fontSize) = 0;

    static TextMeasurer& Current();
    static void Install(std::unique_ptr<TextMeasurer> measurer);
    static void Reset();
};

class ApproximateTextMeasurer : public TextMeasurer {
public:
    float Advance(std::string_view utf8, float fontSize, bool bold, bool italic) override;
    float LineHeight(float fontSize) override { return fontSize * 1.2f; }
    float Ascent(float fontSize) override { return fontSize * 0.95f; }
};
