/*
 * Computes calendar stamps, short number texts and screen measures. The stamps start from the
 * engine clock's local time, mostly by counting whole days and multiplying by 86400. Canvas size
 * and safe-area difference are measured on first use and kept in one shared cache, which
 * ResetCaches empties; it is registered with StaticState under the scene scope. A measure taken
 * before a size change stays in use until that reset.
 */
#include "common/Utility.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Canvas.h"

#include <optional>

namespace {
struct Cache {
    std::optional<glm::vec2> rootCanvasSize;
    std::optional<int> safeAreaBack;
};
// A function-local static is built on the first call, so the cache is usable even during another
// file's static initialisation.
Cache& C() {
    static Cache cache;
    return cache;
}

const Clock& GameClock() {
    return Engine::Current().GetClock();
}

int64_t LocalDays() {
    const LocalDateTime now = GameClock().LocalNow();
    return CivilDate::DaysFromCivil(now.year, now.month, now.day);
}

// Writes a non-negative fixed-point value (units / scale) in its shortest decimal form.
std::string ShortDecimal(int64_t units, int scale) {
    std::string out = std::to_string(units / scale);
    int64_t frac = units % scale;
    if (frac == 0) return out;
    // Adding the scale forces a leading 1 that substr then drops: frac 5 with scale 100 becomes
    // "105", then "05".
    std::string digits = std::to_string(frac + scale).substr(1);  // keeps leading zeros
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return out + "." + digits;
}

glm::vec2 RootCanvasSize() {
    Cache& c = C();
    if (!c.rootCanvasSize) {
        GameObject* canvas = GameObject::Find("Canvas");
        if (!canvas) return {0, 0};  // not cached: the scene may not have loaded yet
        c.rootCanvasSize = CanvasSize(*canvas);
    }
    return *c.rootCanvasSize;
}
}  // namespace

int64_t Utility::GetCurTimeStamp() {
    return GameClock().LocalNowMillis() / 1000;
}

int64_t Utility::GetCurTimeStampMilli() {
    return GameClock().LocalNowMillis();
}

int32_t Utility::GetCurDay24TimeStamp() {
    return static_cast<int32_t>((LocalDays() + 1) * 86400);
}

int64_t Utility::GetNextMonthFirstDayZeroStamp() {
    const LocalDateTime now = GameClock().LocalNow();
    const int year = now.month == 12 ? now.year + 1 : now.year;
    const int month = now.month == 12 ? 1 : now.month + 1;
    return CivilDate::DaysFromCivil(year, month, 1) * 86400;
}

int32_t Utility::GetNextWeekDayZeroStamp(int dayOfWeek) {
    const LocalDateTime now = GameClock().LocalNow();
    // In C++ the remainder of a negative number is negative, hence the added 7. From Friday (5) to
    // Monday (1), -4 becomes 3 days ahead.
    int ahead = ((dayOfWeek - now.weekday) % 7 + 7) % 7;
    if (ahead == 0) ahead = 7;
    return static_cast<int32_t>((LocalDays() + ahead) * 86400);
}

int64_t Utility::GetCollectActStartStamp() {
    const LocalDateTime now = GameClock().LocalNow();
    const int64_t sundayLocal = (LocalDays() - now.weekday) * 86400;
    // Removes the zone offset to reach true Unix time: at UTC+8, Sunday 00:00 local is Saturday
    // 16:00 UTC.
    return sundayLocal - GameClock().TimeZoneOffsetSeconds();
}

std::string Utility::ChangeCountNum(int n) {
    // Integer division cuts digits instead of rounding, so 1999999 shows as "1.9M" and 999999999
    // as "999.9M".
    if (n > 999999999) return ShortDecimal(n / 10000000, 100) + "B";
    if (n >= 1000000) return ShortDecimal(n / 100000, 10) + "M";
    return std::to_string(n);
}

float Utility::GetScreenRate() {
    // Without the casts this would be integer division, and 1425 by 768 would give 1.
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

float Utility::GetRootCanvasHeight() {
    return RootCanvasSize().y;
}
float Utility::GetRootCanvasWidth() {
    return RootCanvasSize().x;
}

int Utility::GetSafeAreaBack() {
    Cache& c = C();
    if (!c.safeAreaBack) {
        c.safeAreaBack = Screen::Height() - static_cast<int>(Screen::SafeArea().height);
    }
    return *c.safeAreaBack;
}

[[maybe_unused]] const bool joinedUtility =
    StaticState::Join("Utility", &Utility::ResetCaches, StaticScope::Scene);

void Utility::ResetCaches() {
    C() = Cache{};
}
