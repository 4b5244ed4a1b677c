#pragma once
// DailyCalendar: the rules of the ship-mode month calendar, kept apart from its screen so they
// can be checked on their own: which cells a month needs (Sunday first, leading blanks), the
// state and level of each day, which day is selected at first, what the start button may do,
// the four gift boxes against the month's thresholds, and the month countdown's text and
// refresh wait. Pure functions of what they are given; any thread.
#include "common/DailyDayData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace DailyCalendar {

inline constexpr int kColumns = 7;
inline constexpr int kScrollAbove = 35;  // more than five rows of seven scroll
inline constexpr int kBoxCount = 4;

struct Layout {
    int lead = 0;   // blank cells before the 1st: its weekday, Sunday 0 .. Saturday 6
    int days = 0;   // days in the month
    int cells = 0;  // cells shown: lead + days, or more when more were made before
    bool scrolls = false;
};
// `madeCells`: cells already made for an earlier month (they are reused, never removed).
Layout MonthLayout(int year, int month, int madeCells = 0);

struct Month {
    std::vector<DailyDayData> cells;  // Layout::cells entries; blanks have IsEmpty
    int selected = -1;                // index into cells, or -1
    int hasDoneCount = 0;
    bool hasFreeDay = false;
    std::vector<int> missingLevelDays;  // days whose level is absent from the level index
};
// `dayLevels`: the month's level of each day (entry d - 1); `levelCount`: levels in the ship
// level index; `dayState(d)`: the profile's state of day d. A day without a valid level keeps
// LevelCfgIdx -1 and is listed in missingLevelDays.
Month BuildMonth(const Layout& layout, const std::vector<int>& dayLevels, int levelCount, int today,
                 const std::function<int(int)>& dayState);

// A cell that may be tapped and played: a day that has come, not won yet, with a level.
bool CanPlay(const DailyDayData& day, int today);

struct GiftBox {
    int threshold = -1;  // days won that open the box; -1 when the calendar file has none
    bool claimed = false;
    bool ready = false;  // reached and not yet claimed: tapping pays
};
// `giftLevel`: the thresholds of the month's length; `claimState(b)`: 1 when box b was paid.
std::vector<GiftBox> GiftBoxes(const std::vector<int>& giftLevel, int hasDoneCount,
                               const std::function<int(int)>& claimState);

struct Countdown {
    int format = 0;  // index into the time-format keys: 0 days+hours, 1 hours+minutes, 2 min+s
    int first = 0;
    int second = 0;
    double nextRefresh = 1;  // seconds until the text is written again
};
// What the month countdown shows with `remaining` seconds left (never below 0).
Countdown MonthCountdown(int64_t remaining);

}  // namespace DailyCalendar
