#include "platform/render/text/TtfTextMeasurer.h"

#include "platform/render/text/TextService.h"

#include <cmath>

namespace {
int PixelSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}
}  // namespace

float TtfTextMeasurer::Advance(std::string_view utf8, float fontSize, bool bold, bool italic) {
    int width = 0;
    for (const TextRun& r : text.Layout(utf8, PixelSize(fontSize), bold, italic)) width += r.width;
    return static_cast<float>(width);
}

float TtfTextMeasurer::LineHeight(float fontSize) {
    return static_cast<float>(text.LineHeight(PixelSize(fontSize)));
}

float TtfTextMeasurer::Ascent(float fontSize) {
    return static_cast<float>(text.Ascent(PixelSize(fontSize)));
}
