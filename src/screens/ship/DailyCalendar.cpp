/*
 * Works out what a monthly calendar shows, without touching any screen object. MonthLayout sizes
 * the grid, and its result goes into BuildMonth, which fills the cells, counts the finished days
 * and picks the cell to select. That count can then be passed to GiftBoxes to decide which boxes
 * are ready. Day states and claims come in through callbacks, and nothing is kept between calls.
 * MonthCountdown stands apart and splits a number of seconds for display.
 */
#include "screens/ship/DailyCalendar.h"

#include "platform/loop/Clock.h"

#include <algorithm>

namespace DailyCalendar {

Layout MonthLayout(int year, int month, int madeCells) {
    Layout l;
    l.lead = CivilDate::FromDays(CivilDate::DaysFromCivil(year, month, 1)).weekday;
    l.days = CivilDate::DaysInMonth(year, month);
    // Cells already made are kept and stay blank past the last day. With 5 leading blanks and 31
    // days, 36 cells are needed: 35 made cells give 36, and 42 made cells stay 42.
    l.cells = std::max(l.lead + l.days, madeCells);
    // Judged by the cells the month needs, so surplus made cells do not turn scrolling on.
    l.scrolls = l.lead + l.days > kScrollAbove;
    return l;
}

// Cells are indexed from 0 and days from 1: with a lead of 2, day 9 is cell 10. The dayLevels
// entry for a day sits at its number minus 1.
Month BuildMonth(const Layout& layout, const std::vector<int>& dayLevels, int levelCount, int today,
                 const std::function<int(int)>& dayState) {
    Month m;
    m.cells.resize(static_cast<size_t>(layout.cells));
    int fallback = -1;
    int freeCell = -1;
    for (int i = 1; i <= layout.cells; ++i) {
        DailyDayData& d = m.cells[static_cast<size_t>(i - 1)];
        if (i <= layout.lead || i > layout.lead + layout.days) continue;  // stays blank
        d.IsEmpty = false;
        d.DayNum = i - layout.lead;
        const size_t entry = static_cast<size_t>(d.DayNum - 1);
        const int level = entry < dayLevels.size() ? dayLevels[entry] : -1;
        if (level >= 0 && level < levelCount) {
            d.LevelCfgIdx = level;
        } else {
            d.LevelCfgIdx = -1;
            // A missing, negative or too large level leaves the day in the grid but reports it,
            // and the day cannot be selected.
            m.missingLevelDays.push_back(d.DayNum);
        }
        const int raw = dayState(d.DayNum);
        // The range check comes before the cast, so an unknown number becomes NotOpen and not an
        // invalid enum value.
        d.state = raw >= 0 && raw <= 3 ? static_cast<DailyDayLevelState>(raw)
                                       : DailyDayLevelState::NotOpen;
        switch (d.state) {
            case DailyDayLevelState::NotDone:
                // Later days overwrite earlier ones, so the latest unfinished day up to today
                // wins.
                if (d.DayNum <= today && d.LevelCfgIdx >= 0) fallback = i - 1;
                break;
            case DailyDayLevelState::HasDone:
                ++m.hasDoneCount;
                break;
            case DailyDayLevelState::FreeTime:
                m.hasFreeDay = true;
                if (d.DayNum <= today && d.LevelCfgIdx >= 0) freeCell = i - 1;
                break;
            case DailyDayLevelState::NotOpen:
                break;
        }
    }
    // A playable free day comes first. If the month has a free day but none is playable, nothing
    // is selected, even when an unfinished day is available.
    m.selected = freeCell >= 0 ? freeCell : (m.hasFreeDay ? -1 : fallback);
    return m;
}

bool CanPlay(const DailyDayData& day, int today) {
    return !day.IsEmpty && day.DayNum <= today && day.LevelCfgIdx >= 0 &&
           day.state != DailyDayLevelState::HasDone;
}

std::vector<GiftBox> GiftBoxes(const std::vector<int>& giftLevel, int hasDoneCount,
                               const std::function<int(int)>& claimState) {
    std::vector<GiftBox> boxes(kBoxCount);
    for (int b = 0; b < kBoxCount; ++b) {
        GiftBox& box = boxes[static_cast<size_t>(b)];
        box.claimed = claimState(b) == 1;
        // A box without an entry in giftLevel keeps the default threshold of GiftBox.
        if (static_cast<size_t>(b) < giftLevel.size())
            box.threshold = giftLevel[static_cast<size_t>(b)];
        // Reaching the threshold exactly is enough: 7 finished days make a box of 7 ready. A
        // negative threshold never gets ready.
        box.ready = !box.claimed && box.threshold >= 0 && hasDoneCount >= box.threshold;
    }
    return boxes;
}

Countdown MonthCountdown(int64_t remaining) {
    constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
    // A deadline already passed counts as 0 and shows zero minutes and seconds.
    remaining = std::max<int64_t>(remaining, 0);
    Countdown c;
    if (remaining >= kDay) {
        c.format = 0;
        c.first = static_cast<int>(remaining / kDay);
        c.second = static_cast<int>(remaining % kDay / kHour);
        // While the smaller unit is above 0, one refresh per such unit is enough. At 0 the larger
        // unit may drop or the format change at any moment, so it refreshes each second. 90000
        // seconds give 1 day 1 hour and a wait of 3600; 88200 give 1 day 0 hours and a wait of 1.
        c.nextRefresh = c.second > 0 ? 3600 : 1;
    } else if (remaining >= kHour) {
        c.format = 1;
        c.first = static_cast<int>(remaining / kHour);
        c.second = static_cast<int>(remaining % kHour / kMinute);
        c.nextRefresh = c.second > 0 ? 60 : 1;
    } else {
        c.format = 2;
        c.first = static_cast<int>(remaining / kMinute);
        c.second = static_cast<int>(remaining % kMinute);
        c.nextRefresh = 1;
    }
    return c;
}

}  // namespace DailyCalendar
