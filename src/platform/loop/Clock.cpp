/*
 * Turns calendar dates into day or millisecond counts and back, and supplies the clocks that
 * deliver those counts. DaysFromCivil and FromDays are the integer core; FromMillis and ToSeconds
 * add the time of day. SystemClock reads the system, while ManualClock stores a UTC moment that
 * SetLocal works out through ToSeconds.
 */
#include "platform/loop/Clock.h"

#include <chrono>
#include <ctime>

namespace CivilDate {

// Howard Hinnant's days-from-civil algorithm.
int64_t DaysFromCivil(int year, int month, int day) {
    // Years start in March here, so the leap day falls at the end and January and February belong
    // to the year before. For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, which add up to
    // 719468 and so to day 0.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = month > 2 ? month - 3 : month + 9;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDateTime FromDays(int64_t z) {
    LocalDateTime t;
    // The two branches keep the result in 0..6 before 1970 too: z = -4 gives 0 (Sunday), z = -5
    // gives 6 (Saturday).
    t.weekday = static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

LocalDateTime FromMillis(int64_t millis) {
    int64_t days = millis / 86400000;
    int64_t rest = millis % 86400000;
    // Division truncates toward zero, so a negative remainder borrows a day: -1 ms becomes
    // 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    LocalDateTime t = FromDays(days);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

int64_t ToSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace CivilDate

int64_t SystemClock::UtcNowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::TimeZoneOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ManualClock::SetLocal(int year, int month, int day, int hour, int minute, int second,
                           int offset) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    offsetSeconds = offset;
    // Local time minus the offset is UTC: 2024-01-01 02:00 at offset 7200 stores 1704067200000.
    // Monotonic time is left as it was.
    utcMillis = (CivilDate::ToSeconds(t) - offset) * 1000LL;
}

void ManualClock::Advance(double seconds) {
    utcMillis += static_cast<int64_t>(seconds * 1000.0);
    monotonic += seconds;
}
