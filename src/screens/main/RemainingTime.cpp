/*
 * Turns a number of seconds into a format key with two numbers, and into the wait before the next
 * rewrite. Both functions switch at the same day and hour limits.
 */
#include "screens/main/RemainingTime.h"

#include "config/CustomLanguageKey.h"

#include <algorithm>

namespace {
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
}  // namespace

RemainingTime RemainingTime::Of(int64_t secondsLeft) {
    const int64_t s = std::max<int64_t>(0, secondsLeft);
    const auto& keys = CustomLanguageKey::TimeFormatKey;
    // 93784 seconds gives "1" and "2": one day, then 7384 left over, which holds two whole hours.
    // The rest is cut off.
    if (s >= kDay) return {keys[0], {std::to_string(s / kDay), std::to_string(s % kDay / kHour)}};
    if (s >= kHour) return {keys[1], {std::to_string(s / kHour), std::to_string(s % kHour / 60)}};
    return {keys[2], {std::to_string(s / 60), std::to_string(s % 60)}};
}

int64_t RemainingTime::RefreshStep(int64_t secondsLeft) {
    if (secondsLeft >= kDay) return kHour;
    if (secondsLeft >= kHour) return 60;
    return 1;
}
