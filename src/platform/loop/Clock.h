#pragma once
// Clock: where the game learns the date and time. Injected into the engine so that tests can
// set any date, time zone and passing of time; the desktop uses SystemClock.
#include <cstdint>
#include <memory>

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

namespace CivilDate {
// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
LocalDateTime FromDays(int64_t days);
int DaysInMonth(int year, int month);
// Splits milliseconds since 1970-01-01 00:00 (on any scale) into a calendar date and time.
LocalDateTime FromMillis(int64_t millis);
// Seconds since 1970-01-01 00:00 of the given date and time read as UTC.
int64_t ToSeconds(const LocalDateTime& t);
}  // namespace CivilDate

class Clock {
public:
    virtual ~Clock() = default;
    // True Unix time in milliseconds.
    virtual int64_t UtcNowMillis() const = 0;
    // Offset of local time from UTC at that moment, in seconds (east positive).
    virtual int TimeZoneOffsetSeconds() const = 0;
    // Seconds from an arbitrary start that never jump; for measuring durations.
    virtual double MonotonicSeconds() const = 0;

    int64_t UtcNowSeconds() const { return UtcNowMillis() / 1000; }
    // Local wall-clock time in milliseconds counted from 1970-01-01 00:00 as if it were UTC.
    int64_t LocalNowMillis() const { return UtcNowMillis() + TimeZoneOffsetSeconds() * 1000LL; }
    LocalDateTime LocalNow() const { return CivilDate::FromMillis(LocalNowMillis()); }
};

class SystemClock : public Clock {
public:
    int64_t UtcNowMillis() const override;
    int TimeZoneOffsetSeconds() const override;
    double MonotonicSeconds() const override;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
public:
    int64_t UtcNowMillis() const override { return utcMillis; }
    int TimeZoneOffsetSeconds() const override { return offsetSeconds; }
    double MonotonicSeconds() const override { return monotonic; }

    void SetUtcMillis(int64_t ms) { utcMillis = ms; }
    void SetTimeZoneOffset(int seconds) { offsetSeconds = seconds; }
    // Sets the local wall-clock time in a zone `offsetSeconds` east of UTC.
    void SetLocal(int year, int month, int day, int hour, int minute, int second, int offsetSeconds);
    void Advance(double seconds);

private:
    int64_t utcMillis = 1704067200000LL;  // 2024-01-01 00:00 UTC
    int offsetSeconds = 0;
    double monotonic = 0;
};
