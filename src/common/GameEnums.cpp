/*
 * Turns enum values into text and bus types into seat counts by using the numeric value as a table
 * index. The name tables share NameOr, which checks the range and falls back to digits. The order
 * of each table must therefore follow the enum's values, not the order in which names seem
 * natural.
 */
#include "common/GameEnums.h"

#include "common/PublicConst.h"

#include <array>

namespace {
// N comes from the table, so the range check follows its size. A null entry counts as nameless:
// ItemType 3 gives "3", and a value of 7 gives "7".
template <size_t N>
std::string NameOr(const std::array<const char*, N>& names, int value) {
    if (value >= 0 && value < static_cast<int>(N) && names[value]) return names[value];
    return std::to_string(value);
}
}  // namespace

std::string EnumName(ColorType v) {
    static constexpr std::array<const char*, 11> kNames = {
        "DarkGreen", "Orange", "Cyan", "Purple", "Red", "Blue",
        "Pink", "Yellow", "LightGreen", "White", "Max"};
    // None is -1 and can't index the table; without this line it would come out as "-1".
    if (v == ColorType::None) return "None";
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(ItemType v) {
    // The null entry holds the place of value 3, so that "Coin" stays at index 4 and "Max" at 5.
    static constexpr std::array<const char*, 6> kNames = {"BusColor", "PassengerColor", "DirBoard",
                                                          nullptr, "Coin", "Max"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(BusSeatType v) {
    static constexpr std::array<const char*, 3> kNames = {"FourSeat", "SixSeat", "TenSeat"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(SceneTunnelType v) {
    static constexpr std::array<const char*, 9> kNames = {
        "NormalBus", "Tunnel", "Slider", "GoldKey", "GoldLock",
        "SilverKey", "SilverLock", "BronzeKey", "BronzeLock"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(LockType v) {
    // Share is 1 and Video is 2; swapping the names would mislabel both.
    static constexpr std::array<const char*, 3> kNames = {"None", "Share", "Video"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(LocalizationType v) {
    static constexpr std::array<const char*, 11> kNames = {"ENG", "CHN", "JPN", "KOR", "IND", "SPA",
                                                           "FRA", "ARA", "POR", "DEU", "ITA"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(AudioType v) {
    static constexpr std::array<const char*, 13> kNames = {
        "Bgm", "CommonClick", "ClickCanGo", "ClickCanNotGo", "OnBoard", "CarDiDi", "Win",
        "CarGo", "GetCoin", "CoinBells", "FinishOpen", "CrystalFlyDone", "CarCrash"};
    return NameOr(kNames, static_cast<int>(v));
}

std::string EnumName(DailyDayLevelState v) {
    static constexpr std::array<const char*, 4> kNames = {"NotOpen", "NotDone", "FreeTime",
                                                          "HasDone"};
    return NameOr(kNames, static_cast<int>(v));
}

int SeatCount(BusSeatType type) {
    const int i = static_cast<int>(type);
    // A value outside the capacity table gives 0 seats instead of reading past the array. SixSeat
    // is 1 and so gives 6.
    return i >= 0 && i < static_cast<int>(PublicConst::BusTypeCapability.size())
               ? PublicConst::BusTypeCapability[i]
               : 0;
}
