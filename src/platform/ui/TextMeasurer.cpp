/*
 * Keeps one shared measurer in a function-local static built on first use, so a caller gets a
 * working one before anything is installed.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/Utf8.h"

namespace {
std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer = std::make_unique<ApproximateTextMeasurer>();
    return measurer;
}
}  // namespace

TextMeasurer& TextMeasurer::Current() {
    return *Installed();
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    // A null is ignored, so the current measurer stays in place.
    if (measurer) Installed() = std::move(measurer);
}

void TextMeasurer::Reset() {
    Installed() = std::make_unique<ApproximateTextMeasurer>();
}

float ApproximateTextMeasurer::Advance(std::string_view utf8, float fontSize, bool bold, bool) {
    float ems = 0;
    // Next moves `at` forward. Two narrow characters and a wide one make 2 ems: 20 at size 10, 21
    // in bold.
    for (size_t at = 0; at < utf8.size();) ems += Utf8::IsWide(Utf8::Next(utf8, at)) ? 1.0f : 0.5f;
    return ems * fontSize * (bold ? 1.05f : 1.0f);
}
