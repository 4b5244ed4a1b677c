/*
 * Turns a comma-separated list of x:y cells into taps, and one tap back into the same text. A bad
 * entry ends the parse with an error and no taps, so a caller does not get half a list.
 */
#include "ship/ShipTapList.h"

#include <charconv>

namespace {
std::optional<int> Number(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

ShipTapParse ParseShipTaps(const std::string& text) {
    ShipTapParse r;
    size_t start = 0;
    int index = 0;
    // The <= lets a trailing comma yield one last empty entry, so "2:1," fails at entry 2; wholly
    // empty text gives no taps and no error.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string entry = text.substr(start, comma - start);
        start = comma + 1;
        if (entry.empty() && comma == text.size() && index == 0) break;
        const size_t colon = entry.find(':');
        auto x = colon == std::string::npos ? std::nullopt : Number(entry.substr(0, colon));
        auto y = colon == std::string::npos ? std::nullopt : Number(entry.substr(colon + 1));
        if (!x || !y) {
            r.error = "taps: entry " + std::to_string(index + 1) + " \"" + entry + "\" is not x:y";
            r.taps.clear();
            return r;
        }
        r.taps.push_back({*x, *y});
        ++index;
    }
    return r;
}

std::string FormatShipTap(const ShipTap& tap) {
    return std::to_string(tap.x) + ":" + std::to_string(tap.y);
}
