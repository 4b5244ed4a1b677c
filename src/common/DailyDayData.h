#pragma once
// One day of the ship-mode daily calendar. A value type; IsEmpty marks a record that stands
// for no day (the blank cells before the first of the month).
#include "common/GameEnums.h"

struct DailyDayData {
    DailyDayLevelState state = DailyDayLevelState::NotOpen;
    int DayNum = 0;       // day of the month, 1..31
    int LevelCfgIdx = 0;  // ship-mode level index played that day
    bool IsEmpty = true;
};
