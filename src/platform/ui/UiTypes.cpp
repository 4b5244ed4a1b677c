/*
 * Implements rectangle overlap and the conversions from text anchors to fractions and from names
 * to anchors.
 */
#include "platform/ui/UiTypes.h"

#include <algorithm>
#include <array>

UiRect UiRect::Intersect(const UiRect& o) const {
    const glm::vec2 lo = glm::max(Min(), o.Min());
    // Keeps hi from falling below lo: x ranges 0..10 and 20..30 give lo 20 and hi 20, so the width
    // is 0, not negative.
    const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
    return FromMinMax(lo, hi);
}

glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    // MiddleRight is 5: column 5 % 3 = 2 gives 1.0, row 5 / 3 = 1 gives 0.5.
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

bool ParseTextAnchor(const std::string& name, TextAnchor& out) {
    // Must keep the order of TextAnchor, since the index is cast to it.
    static const std::array<const char*, 9> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    }
    return false;
}
