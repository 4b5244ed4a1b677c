#include "screens/ship/DailyCalendar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
using DS = DailyDayLevelState;

struct LayoutCase {
    int year, month;
    int lead, days, cells;
    bool scrolls;
};

// Months starting on each weekday, of 28 to 31 days: leading blanks, cells, and scrolling.
TEST(DailyCalendarTest, MonthLayoutLeadsWithTheFirstsWeekday) {
    const LayoutCase cases[] = {
        {2026, 2, 0, 28, 28, false},  // Sunday, 28 days: four full rows
        {2027, 2, 1, 28, 29, false},  // Monday
        {2028, 2, 2, 29, 31, false},  // Tuesday, leap February
        {2026, 4, 3, 30, 33, false},  // Wednesday
        {2026, 1, 4, 31, 35, false},  // Thursday, exactly five rows
        {2026, 5, 5, 31, 36, true},   // Friday, 31 days: a sixth row
        {2025, 11, 6, 30, 36, true},  // Saturday, 30 days
        {2026, 8, 6, 31, 37, true},   // Saturday, 31 days
        {2024, 9, 0, 30, 30, false},  // Sunday, 30 days
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const DailyCalendar::Layout l = DailyCalendar::MonthLayout(c.year, c.month);
        EXPECT_EQ(l.lead, c.lead);
        EXPECT_EQ(l.days, c.days);
        EXPECT_EQ(l.cells, c.cells);
        EXPECT_EQ(l.scrolls, c.scrolls);
    }
}

// Cells made for a longer month are kept: a shorter month shows them blank, and scrolling
// still follows the month itself.
TEST(DailyCalendarTest, MadeCellsAreKeptAndBlankAtTheEnd) {
    const DailyCalendar::Layout l = DailyCalendar::MonthLayout(2026, 2, 37);
    EXPECT_EQ(l.cells, 37);
    EXPECT_FALSE(l.scrolls);
    const DailyCalendar::Month m =
        DailyCalendar::BuildMonth(l, std::vector<int>(31, 1), 5, 10, [](int) { return 1; });
    ASSERT_EQ(m.cells.size(), 37u);
    EXPECT_FALSE(m.cells[27].IsEmpty);
    EXPECT_EQ(m.cells[27].DayNum, 28);
    for (size_t i = 28; i < 37; ++i) EXPECT_TRUE(m.cells[i].IsEmpty) << i;
}

// Cells carry the day, its level and its state; blanks before the 1st carry nothing.
TEST(DailyCalendarTest, CellsCarryDayLevelAndState) {
    const DailyCalendar::Layout l = DailyCalendar::MonthLayout(2026, 5);  // lead 5
    std::vector<int> levels(31);
    for (int d = 0; d < 31; ++d) levels[static_cast<size_t>(d)] = 30 - d;
    const std::map<int, int> states = {{1, 3}, {2, 1}, {3, 2}};
    const DailyCalendar::Month m = DailyCalendar::BuildMonth(l, levels, 40, 3, [&](int d) {
        auto it = states.find(d);
        return it == states.end() ? 0 : it->second;
    });
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m.cells[static_cast<size_t>(i)].IsEmpty);
    EXPECT_EQ(m.cells[5].DayNum, 1);
    EXPECT_EQ(m.cells[5].LevelCfgIdx, 30);
    EXPECT_EQ(m.cells[5].state, DS::HasDone);
    EXPECT_EQ(m.cells[6].state, DS::NotDone);
    EXPECT_EQ(m.cells[7].state, DS::FreeTime);
    EXPECT_EQ(m.cells[35].DayNum, 31);
    EXPECT_EQ(m.cells[35].LevelCfgIdx, 0);
    EXPECT_EQ(m.hasDoneCount, 1);
    EXPECT_EQ(m.selected, 7) << "today's free play is selected";
    EXPECT_TRUE(m.missingLevelDays.empty());
}

struct SelectCase {
    const char* name;
    std::map<int, int> states;  // day -> state; others NotOpen
    int today;
    int selectedDay;  // 0: none
    int hasDone;
};

// The first selection: the free day, else the latest past day not won, else nothing.
TEST(DailyCalendarTest, FirstSelectionPrefersTodaysFreePlay) {
    const SelectCase cases[] = {
        {"free today", {{1, 1}, {4, 1}, {5, 2}}, 5, 5, 0},
        {"latest missed day", {{1, 1}, {2, 3}, {4, 1}, {5, 3}}, 5, 4, 2},
        {"a missed day after today is not picked", {{2, 1}, {9, 1}}, 5, 2, 0},
        {"all won", {{1, 3}, {2, 3}}, 2, 0, 2},
        {"a free day without a level selects nothing else", {{1, 1}, {6, 2}}, 6, 0, 0},
        {"nothing played yet", {}, 1, 0, 0},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyCalendar::Layout l = DailyCalendar::MonthLayout(2026, 1);  // lead 4
        std::vector<int> levels(31, 2);
        levels[5] = 99;  // day 6 names a level the game does not have
        const DailyCalendar::Month m =
            DailyCalendar::BuildMonth(l, levels, 10, c.today, [&](int d) {
                auto it = c.states.find(d);
                return it == c.states.end() ? 0 : it->second;
            });
        const int day = m.selected < 0 ? 0 : m.cells[static_cast<size_t>(m.selected)].DayNum;
        EXPECT_EQ(day, c.selectedDay);
        EXPECT_EQ(m.hasDoneCount, c.hasDone);
        EXPECT_EQ(m.missingLevelDays, std::vector<int>{6});
    }
}

// A month table shorter than the month, or an unknown state, leaves those days shut.
TEST(DailyCalendarTest, ShortDayTableAndBadStatesShutTheDay) {
    const DailyCalendar::Layout l = DailyCalendar::MonthLayout(2026, 2);  // lead 0
    const DailyCalendar::Month m =
        DailyCalendar::BuildMonth(l, {1, 2, 3}, 10, 28, [](int d) { return d == 2 ? 7 : 1; });
    EXPECT_EQ(m.cells[1].state, DS::NotOpen);
    EXPECT_EQ(m.cells[3].LevelCfgIdx, -1);
    EXPECT_EQ(m.missingLevelDays.size(), 25u);
    EXPECT_EQ(m.cells[static_cast<size_t>(m.selected)].DayNum, 3);
    EXPECT_FALSE(DailyCalendar::CanPlay(m.cells[3], 28));
}

struct PlayCase {
    DS state;
    int day, today, level;
    bool empty;
    bool canPlay;
};

// Which cells the start button can play: come, not won, with a level.
TEST(DailyCalendarTest, CanPlayByDayState) {
    const PlayCase cases[] = {
        {DS::FreeTime, 5, 5, 1, false, true}, {DS::NotDone, 3, 5, 1, false, true},
        {DS::HasDone, 3, 5, 1, false, false}, {DS::NotOpen, 6, 5, 1, false, false},
        {DS::NotDone, 6, 5, 1, false, false}, {DS::NotDone, 3, 5, -1, false, false},
        {DS::NotDone, 0, 5, 0, true, false},
    };
    for (const PlayCase& c : cases) {
        DailyDayData d;
        d.state = c.state;
        d.DayNum = c.day;
        d.LevelCfgIdx = c.level;
        d.IsEmpty = c.empty;
        EXPECT_EQ(DailyCalendar::CanPlay(d, c.today), c.canPlay)
            << "state " << static_cast<int>(c.state) << " day " << c.day;
    }
}

// Boxes open at their thresholds, pay once, and without a threshold never open.
TEST(DailyCalendarTest, GiftBoxesByThreshold) {
    auto claimed = [](std::set<int> s) { return [s](int b) { return s.count(b) ? 1 : 0; }; };
    auto ready = [](const std::vector<DailyCalendar::GiftBox>& boxes) {
        std::vector<bool> r;
        for (const auto& b : boxes) r.push_back(b.ready);
        return r;
    };
    EXPECT_EQ(ready(DailyCalendar::GiftBoxes({5, 12, 21, 31}, 4, claimed({}))),
              (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(ready(DailyCalendar::GiftBoxes({5, 12, 21, 31}, 12, claimed({}))),
              (std::vector<bool>{true, true, false, false}));
    const auto some = DailyCalendar::GiftBoxes({5, 12, 21, 31}, 31, claimed({0, 2}));
    EXPECT_EQ(ready(some), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(some[0].claimed);
    EXPECT_FALSE(some[1].claimed);
    const auto few = DailyCalendar::GiftBoxes({5, 12}, 30, claimed({}));
    EXPECT_EQ(ready(few), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(few[3].threshold, -1);
}

struct CountdownCase {
    int64_t remaining;
    int format, first, second;
    double next;
};

// The countdown's format, values and next refresh by the time left.
TEST(DailyCalendarTest, MonthCountdownFormatsAndWaits) {
    const CountdownCase cases[] = {
        {86400 + 3600 + 60, 0, 1, 1, 3600},
        {3 * 86400 + 59 * 60, 0, 3, 0, 1},
        {86400, 0, 1, 0, 1},
        {86399, 1, 23, 59, 60},
        {3600, 1, 1, 0, 1},
        {2 * 3600 + 59, 1, 2, 0, 1},
        {3599, 2, 59, 59, 1},
        {59, 2, 0, 59, 1},
        {0, 2, 0, 0, 1},
        {-5, 2, 0, 0, 1},
    };
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.remaining);
        const DailyCalendar::Countdown r = DailyCalendar::MonthCountdown(c.remaining);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.second, c.second);
        EXPECT_DOUBLE_EQ(r.nextRefresh, c.next);
    }
}
}  // namespace
