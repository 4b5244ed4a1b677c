/*
 * Reads amounts and keys out of reward JSON, taking numbers written as integers, fractions or
 * text. A value that does not fit gives an empty optional instead of an error. Whole numbers are
 * held within plus or minus 2147483647, which is what lets ReadPositive narrow them to int32_t.
 */
#include "online/RewardJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Kelto {

std::optional<int64_t> RewardJson::ReadWholeNumber(const nlohmann::json& value) {
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    // Asked first because is_number_integer is also true for unsigned values, and a huge one must
    // not be read as int64_t.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(limit)) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v > limit || v < -limit) return std::nullopt;
        return v;
    }
    if (value.is_number_float()) {
        // Rounds down, so 2.9 gives 2 and -0.5 gives -1. The range test must precede the cast,
        // which is undefined for NaN and values too large.
        const double d = std::floor(value.get<double>());
        if (!std::isfinite(d) || d > static_cast<double>(limit) || d < -static_cast<double>(limit))
            return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        const auto b = s.find_first_not_of(" \t");
        if (b == std::string::npos) return std::nullopt;
        const auto e = s.find_last_not_of(" \t") + 1;
        const char* first = s.data() + b;
        // std::from_chars does not accept a leading plus sign.
        if (*first == '+') ++first;
        int64_t v = 0;
        auto [p, ec] = std::from_chars(first, s.data() + e, v);
        // The number must fill the trimmed text: " +12 " gives 12, while "12x" and "1.5" give
        // nothing.
        if (ec != std::errc() || p != s.data() + e || v > limit || v < -limit) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::optional<int32_t> RewardJson::ReadPositive(const nlohmann::json& value) {
    const auto v = ReadWholeNumber(value);
    if (!v || *v <= 0) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// Text is used as it is and the integer 7 becomes "7", but a float such as 7.0 gives no key.
std::optional<std::string> RewardJson::KeyText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return std::nullopt;
}

}  // namespace Kelto
