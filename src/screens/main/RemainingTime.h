#pragma once
// RemainingTime: how every countdown of the menus writes the time left and how often it needs
// rewriting. A day or more: days and hours ("timeFormat0"); under a day, an hour or more: hours
// and minutes ("timeFormat1"); under an hour: minutes and seconds ("timeFormat2"). Negative
// input counts as 0. Pure functions; any thread.
#include <cstdint>
#include <string>
#include <vector>

struct RemainingTime {
    std::string key;                  // the language key of the format
    std::vector<std::string> values;  // the two numbers filled into it

    static RemainingTime Of(int64_t secondsLeft);
    // Seconds until the text needs rewriting: 3600 with a day or more left, 60 with an hour or
    // more, else 1.
    static int64_t RefreshStep(int64_t secondsLeft);
    bool operator==(const RemainingTime&) const = default;
};
