/*
 * Answers width, line height and ascent queries by rounding the font size to whole pixels, looking
 * up an earlier answer, and asking the text service only on a miss, after which the result is
 * stored.
 */
#include "platform/render/text/TtfTextMeasurer.h"

#include "platform/render/text/TextService.h"

#include <cmath>

namespace {
// Halves round away from zero and the result is at least 1, so 12.5 gives 13 and 0.2 gives 1.
int PixelSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}
}  // namespace

float TtfTextMeasurer::Advance(std::string_view utf8, float fontSize, bool bold, bool italic) {
    const int size = PixelSize(fontSize);
    Key key{text.Language(), size, bold, italic, std::string(utf8)};
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    int width = 0;
    for (const TextRun& r : text.Layout(utf8, size, bold, italic)) width += r.width;
    if (advances.size() >= kKeptAdvances) advances.clear();
    advances.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

std::pair<float, float> TtfTextMeasurer::Metrics(int pixelSize) {
    if (auto it = lineMetrics.find(pixelSize); it != lineMetrics.end()) return it->second;
    // Style arguments keep their defaults, so both figures come from the regular upright style.
    const std::pair<float, float> m{static_cast<float>(text.LineHeight(pixelSize)),
                                    static_cast<float>(text.Ascent(pixelSize))};
    lineMetrics.emplace(pixelSize, m);
    return m;
}

float TtfTextMeasurer::LineHeight(float fontSize) {
    return Metrics(PixelSize(fontSize)).first;
}

float TtfTextMeasurer::Ascent(float fontSize) {
    return Metrics(PixelSize(fontSize)).second;
}
