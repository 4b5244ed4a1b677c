#pragma once
// The game's shared vocabulary. Values are stored in profiles and configuration files, so they
// never change; names are used as text where EnumName says so (profile keys, resource paths).
#include <string>

enum class ColorType : int {
    None = -1, DarkGreen = 0, Orange = 1, Cyan = 2, Purple = 3, Red = 4,
    Blue = 5, Pink = 6, Yellow = 7, LightGreen = 8, White = 9, Max = 10
};

// 3 has no name; boosters are 0..2, the coin balance is 4.
enum class ItemType : int { BusColor = 0, PassengerColor = 1, DirBoard = 2, Coin = 4, Max = 5 };

enum class BusSeatType : int { FourSeat = 0, SixSeat = 1, TenSeat = 2 };

// Keys are odd (3, 5, 7); the cage that a key opens is key + 1.
enum class SceneTunnelType : int {
    NormalBus = 0, Tunnel = 1, Slider = 2, GoldKey = 3, GoldLock = 4,
    SilverKey = 5, SilverLock = 6, BronzeKey = 7, BronzeLock = 8
};

enum class LockType : int { None = 0, Share = 1, Video = 2 };
enum class LevelConfigFolderType : int { Daily = 0, Easy = 1, Normal = 2, Mid = 3, Safe = 4 };
// The exit side of a ship-mode tunnel: Up is the row above (y - 1), Down y + 1.
enum class TunnelOrientation : int { Up = 0, Right = 1, Down = 2, Left = 3 };
enum class SkinState : int { IsLock = 0, IsUnlock = 1 };
enum class CollectTypeName : int { Castle = 0, Carbarn = 1 };
enum class TimeFormatType : int { DayHour = 0, HourMinute = 1, MinuteSecond = 2 };
enum class DailyDayLevelState : int { NotOpen = 0, NotDone = 1, FreeTime = 2, HasDone = 3 };
enum class ScoreViewOpenState : int { NotFirstOpen = 0, NotTodayOpen = 1, TodayHasOpen = 2 };
enum class RoleBoxState : int { Close = 0, Open = 1 };
enum class LocalizationType : int {
    ENG = 0, CHN = 1, JPN = 2, KOR = 3, IND = 4, SPA = 5, FRA = 6, ARA = 7, POR = 8, DEU = 9, ITA = 10
};
constexpr int kLocalizationCount = 11;

enum class AudioType : int {
    Bgm = 0, CommonClick = 1, ClickCanGo = 2, ClickCanNotGo = 3, OnBoard = 4, CarDiDi = 5,
    Win = 6, CarGo = 7, GetCoin = 8, CoinBells = 9, FinishOpen = 10, CrystalFlyDone = 11,
    CarCrash = 12
};
constexpr int kAudioTypeCount = 13;

// The enumeration's name as text; a value without a name gives its decimal digits.
std::string EnumName(ColorType v);
std::string EnumName(ItemType v);
std::string EnumName(BusSeatType v);
std::string EnumName(SceneTunnelType v);
std::string EnumName(LockType v);
std::string EnumName(LocalizationType v);
std::string EnumName(AudioType v);
std::string EnumName(DailyDayLevelState v);

// Seats of a bus of that type (4, 6, 10).
int SeatCount(BusSeatType type);
