#pragma once
// TtfTextMeasurer: the interface toolkit's TextMeasurer answered by the real fonts of a
// TextService, so preferred sizes and line breaks match what the renderer draws. Sizes are
// measured at the nearest whole pixel size. The service must outlive the measurer.
// Layout asks again every frame, best-fit text at many sizes, and the service keeps one font per
// face that it resizes as asked; so answers are kept, by language (which face Han text takes),
// size, weight, slant and text, up to kKeptAdvances of them before they are all let go.
// Main thread only.
#include "platform/ui/TextMeasurer.h"

#include <map>
#include <string>
#include <tuple>

class TextService;

class TtfTextMeasurer : public TextMeasurer {
public:
    static constexpr size_t kKeptAdvances = 4096;

    explicit TtfTextMeasurer(TextService& text) : text(text) {}
    float Advance(std::string_view utf8, float fontSize, bool bold, bool italic) override;
    float LineHeight(float fontSize) override;
    float Ascent(float fontSize) override;
    size_t KeptAdvances() const { return advances.size(); }

private:
    TextService& text;
    using Key = std::tuple<std::string, int, bool, bool, std::string>;
    std::map<Key, float, std::less<>> advances;
    std::map<int, std::pair<float, float>> lineMetrics;  // by pixel size: line height, ascent
    std::pair<float, float> Metrics(int pixelSize);
};
