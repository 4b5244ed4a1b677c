#pragma once
// Utility: time stamps, number formatting and screen measures shared by the whole game.
//
// Time scale: every stamp here except GetCollectActStartStamp counts the local wall-clock time
// from 1970-01-01 00:00 as if the local clock were UTC (no time-zone correction); stored stamps
// use that scale. GetCollectActStartStamp alone is a true Unix time.
// The clock is the running engine's (injected in tests).
#include <cstdint>
#include <string>

class Utility {
public:
    static int64_t GetCurTimeStamp();
    static int64_t GetCurTimeStampMilli();
    // Today's local date at 00:00 plus one day: the coming local midnight.
    static int32_t GetCurDay24TimeStamp();
    static int64_t GetNextMonthFirstDayZeroStamp();
    // The next date with that weekday (0 Sunday .. 6 Saturday) at 00:00; today's weekday gives
    // the date 7 days ahead.
    static int32_t GetNextWeekDayZeroStamp(int dayOfWeek);
    // Local 00:00 of this week's Sunday, as true Unix seconds.
    static int64_t GetCollectActStartStamp();

    // 999999 -> "999999", 1234567 -> "1.2M", 2147483647 -> "2.14B".
    static std::string ChangeCountNum(int n);

    static float GetScreenRate();
    // Size of the scene's root interface object "Canvas", looked up once and cached.
    static float GetRootCanvasHeight();
    static float GetRootCanvasWidth();
    // Screen height minus safe-area height in pixels, computed once and cached.
    static int GetSafeAreaBack();
    // Forgets the cached measures (a new scene, a new screen size, a new test).
    static void ResetCaches();
};
