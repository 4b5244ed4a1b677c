#pragma once
// TtfTextMeasurer: the interface toolkit's TextMeasurer answered by the real fonts of a
// TextService, so preferred sizes and line breaks match what the renderer draws. Sizes are
// measured at the nearest whole pixel size. The service must outlive the measurer.
// Main thread only.
#include "platform/ui/TextMeasurer.h"

class TextService;

class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(TextService& text) : text(text) {}
    float Advance(std::string_view utf8, float fontSize, bool bold, bool italic) override;
    float LineHeight(float fontSize) override;
    float Ascent(float fontSize) override;

private:
    TextService& text;
};
