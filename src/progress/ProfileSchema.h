#pragma once
// ProfileSchema: the one table of every key the player profile stores. A row gives the stored
// text (players' stored files depend on it, so it never changes once shipped), the kind of
// value, the default an absent key reads as, the bounds the value is kept in, and the
// cloud-save notice a write raises. ProfileStore reads and writes through these rows; nothing
// else in the game spells a profile key. Constant data, checked when it compiles (every row sits
// at its own id) and by the profile tests (unique texts, families that cannot collide,
// defaults inside their bounds).
#include "common/GameEnums.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

enum class ProfileKind {
    Int,             // a 32-bit integer
    Text,            // a text; an absent key reads as empty
    InvertedSwitch,  // an on/off setting stored as 0 = on, 1 = off, so a missing key means on
    NumberFamily,    // integers under stem + member in decimal ("ItemCount" + 4 = "ItemCount4")
    ItemNameFamily,  // integers under stem + the ItemType's name ("HasGetItemBusColor")
};

// What a write tells the cloud save: nothing, "upload at the next convenient moment", or
// "upload at once".
enum class CloudNotice { None, Dirty, SaveNow };

struct ProfileRange {
    int min;
    int max;
    constexpr bool Contains(int v) const { return v >= min && v <= max; }
};

struct ProfileCloud {
    CloudNotice notice = CloudNotice::None;
    std::string_view reason;           // the text announced with each write
    bool reasonTakesItemName = false;  // the member's ItemType name follows ("item_count_Coin")
};

enum class ProfileKeyId {
    CurLevel,
    ShipCurLevel,
    ItemCount,
    HasGetItem,
    SkinIndexState,
    CurUseSkinIndex,
    ShipSkinIndexState,
    ShipCurUseSkinIndex,
    ShipMainMonthId,
    ShipMainDailyLevelDayState,
    ShipMainDailyBoxGiftState,
    ShipMainDailyLevelFreeTimeStamp,
    ShipTipGuideShowed,
    CollectActInfo,
    CollectActStartTime,
    CollectedInfo,
    ShipCollectedInfo,
    FreeCoinGetDayTimeStamp,
    UICrystalGuide,
    Vibrate,
    Sound,
    HasBgm,
    ClientLanguageType,
    GameHasUsedItemTimes,
    GameRegistTime,
    GameOnLineSecounds,
    LatestTimeStamp,
    LatestLeftSecond,
    ContinuousWinTimes,
    TodayOpenedScoreViewTimeStamp,
    CollectActCollectedCount,
    CollectMainHasOpenLastestNew,
    ShipCollectMainHasOpenLastestNew,
    GameRatedStars,
    ShipRoleTypeMet,
    ColourAssist,
    Count
};

struct ProfileKey {
    ProfileKeyId id;
    std::string_view name;  // the stored key, or the stem a family appends its member to
    ProfileKind kind;
    int defaultValue = 0;                   // integer kinds; texts read as "" when absent
    std::optional<ProfileRange> clamp;      // a write outside is stored at the nearer bound
    std::optional<ProfileRange> readRange;  // a stored value outside reads as the default
    ProfileCloud cloud;
    // Families: the members the game uses (the calendar's days, the skins the cloud save
    // carries). A member outside is still stored as given; no rule checks it.
    std::optional<ProfileRange> members;

    constexpr bool IsFamily() const {
        return kind == ProfileKind::NumberFamily || kind == ProfileKind::ItemNameFamily;
    }
};

namespace ProfileSchemaRows {
using K = ProfileKeyId;
using P = ProfileKind;
constexpr ProfileCloud Dirty(std::string_view reason, bool itemName = false) {
    return {CloudNotice::Dirty, reason, itemName};
}
constexpr ProfileCloud SaveNow(std::string_view reason) {
    return {CloudNotice::SaveNow, reason, false};
}
constexpr ProfileCloud kNone{};
constexpr std::optional<ProfileRange> kNoRange{};
// ItemType values 0..4 (BusColor, PassengerColor, DirBoard, 3 without a name, Coin).
constexpr ProfileRange kItems{0, 4};
constexpr ProfileRange kNeverNegative{0, std::numeric_limits<int>::max()};
constexpr ProfileRange kLanguages{0, kLocalizationCount - 1};

// clang-format off
inline constexpr std::array<ProfileKey, static_cast<size_t>(K::Count)> kRows{{
    // id                                name                               kind                 default clamp           read range                    cloud                                       members
    {K::CurLevel,                        "CurLevel",                        P::Int,              0, kNoRange,            kNoRange,                     Dirty("main_level_progress"),               kNoRange},
    {K::ShipCurLevel,                    "ShipCurLevel",                    P::Int,              0, kNoRange,            kNoRange,                     Dirty("ship_level_progress"),               kNoRange},
    // Counts never go below 0; the reason names the item ("item_count_Coin").
    {K::ItemCount,                       "ItemCount",                       P::NumberFamily,     0, kNeverNegative,      kNoRange,                     Dirty("item_count_", true),                 kItems},
    {K::HasGetItem,                      "HasGetItem",                      P::ItemNameFamily,   0, kNoRange,            kNoRange,                     Dirty("item_unlock_", true),                kItems},
    {K::SkinIndexState,                  "SkinIndexState",                  P::NumberFamily,     0, kNoRange,            kNoRange,                     SaveNow("main_skin_state"),                 ProfileRange{0, 5}},
    {K::CurUseSkinIndex,                 "CurUseSkinIndex",                 P::Int,              0, kNoRange,            kNoRange,                     Dirty("main_skin_equipped"),                kNoRange},
    {K::ShipSkinIndexState,              "ShipSkinIndexState",              P::NumberFamily,     0, kNoRange,            kNoRange,                     SaveNow("ship_skin_state"),                 ProfileRange{0, 8}},
    {K::ShipCurUseSkinIndex,             "ShipCurUseSkinIndex",             P::Int,              0, kNoRange,            kNoRange,                     Dirty("ship_skin_equipped"),                kNoRange},
    // 0 until the first calendar check; a month 1..12 afterwards.
    {K::ShipMainMonthId,                 "ShipMainMonthId",                 P::Int,              0, kNoRange,            kNoRange,                     Dirty("ship_daily_month_reset"),            kNoRange},
    {K::ShipMainDailyLevelDayState,      "ShipMainDailyLevelDayState",      P::NumberFamily,     0, kNoRange,            kNoRange,                     Dirty("ship_daily_level_state"),            ProfileRange{1, 31}},
    {K::ShipMainDailyBoxGiftState,       "ShipMainDailyBoxGiftState",       P::NumberFamily,     0, kNoRange,            kNoRange,                     Dirty("ship_daily_box_reward"),             ProfileRange{0, 3}},
    {K::ShipMainDailyLevelFreeTimeStamp, "ShipMainDailyLevelFreeTimeStamp", P::Int,              0, kNoRange,            kNoRange,                     Dirty("ship_daily_free_refresh"),           kNoRange},
    // Presence alone counts.
    {K::ShipTipGuideShowed,              "ShipTipGuideShowed",              P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::CollectActInfo,                  "CollectActInfo",                  P::Text,             0, kNoRange,            kNoRange,                     Dirty("collect_activity_progress"),         kNoRange},
    // Decimal 64-bit text, true Unix seconds.
    {K::CollectActStartTime,             "CollectActStartTime",             P::Text,             0, kNoRange,            kNoRange,                     Dirty("collect_activity_window"),           kNoRange},
    {K::CollectedInfo,                   "CollectedInfo",                   P::Text,             0, kNoRange,            kNoRange,                     Dirty("main_collect_progress"),             kNoRange},
    {K::ShipCollectedInfo,               "ShipCollectedInfo",               P::Text,             0, kNoRange,            kNoRange,                     Dirty("ship_collect_progress"),             kNoRange},
    {K::FreeCoinGetDayTimeStamp,         "FreeCoinGetDayTimeStamp",         P::Int,              0, kNoRange,            kNoRange,                     Dirty("daily_free_coin_claim"),             kNoRange},
    {K::UICrystalGuide,                  "UICrystalGuide",                  P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::Vibrate,                         "Vibrate",                         P::InvertedSwitch,   0, kNoRange,            kNoRange,                     Dirty("settings_vibration"),                kNoRange},
    {K::Sound,                           "Sound",                           P::InvertedSwitch,   0, kNoRange,            kNoRange,                     Dirty("settings_sound"),                    kNoRange},
    {K::HasBgm,                          "HasBgm",                          P::InvertedSwitch,   0, kNoRange,            kNoRange,                     Dirty("settings_bgm"),                      kNoRange},
    // A language this build does not know (a newer game's cloud save) reads as English.
    {K::ClientLanguageType,              "ClientLanguageType",              P::Int,              0, kNoRange,            kLanguages,                   Dirty("settings_language"),                 kNoRange},
    {K::GameHasUsedItemTimes,            "GameHasUsedItemTimes",            P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::GameRegistTime,                  "GameRegistTime",                  P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::GameOnLineSecounds,              "GameOnLineSecounds",              P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    // Only the cloud save carries these two; it writes them itself, with no notice.
    {K::LatestTimeStamp,                 "LatestTimeStamp",                 P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::LatestLeftSecond,                "LatestLeftSecond",                P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::ContinuousWinTimes,              "ContinuousWinTimes",              P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    {K::TodayOpenedScoreViewTimeStamp,   "TodayOpenedScoreViewTimeStamp",   P::Text,             0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    // The collection records' own keys. Their writes announce a change like every other
    // progress write, so a cloud save that starts carrying them needs nothing more here.
    {K::CollectActCollectedCount,        "CollectActCollectedCount",        P::Int,              0, kNoRange,            kNoRange,                     Dirty("collect_activity_cups"),             kNoRange},
    {K::CollectMainHasOpenLastestNew,    "CollectMainHasOpenLastestNew",    P::Int,              0, kNoRange,            kNoRange,                     Dirty("main_collect_latest_new"),           kNoRange},
    {K::ShipCollectMainHasOpenLastestNew, "ShipCollectMainHasOpenLastestNew", P::Int,            0, kNoRange,            kNoRange,                     Dirty("ship_collect_latest_new"),           kNoRange},
    // The stars the player gave in the rating dialog; 0 until rated. Never offered again after.
    {K::GameRatedStars,                  "GameRatedStars",                  P::Int,              0, kNoRange,            kNoRange,                     kNone,                                      kNoRange},
    // Passenger kinds (1..6) already presented when a ship level started.
    {K::ShipRoleTypeMet,                 "ShipRoleTypeMet",                 P::NumberFamily,     0, kNoRange,            kNoRange,                     kNone,                                      ProfileRange{1, 6}},
    // 1 = the colour-assist symbols show on the pieces; off by default. A setting of this
    // device's player, so it raises no cloud notice and the cloud record never carries it.
    {K::ColourAssist,                    "ColourAssist",                    P::Int,              0, ProfileRange{0, 1},  ProfileRange{0, 1},           kNone,                                      kNoRange},
}};
// clang-format on

constexpr bool EveryRowAtItsId() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<size_t>(kRows[i].id) != i || kRows[i].name.empty()) return false;
    return true;
}
static_assert(EveryRowAtItsId(), "a profile row is missing or out of order");
}  // namespace ProfileSchemaRows

class ProfileSchema {
public:
    static constexpr const ProfileKey& Row(ProfileKeyId id) {
        return ProfileSchemaRows::kRows[static_cast<size_t>(id)];
    }
    static constexpr const std::array<ProfileKey, static_cast<size_t>(ProfileKeyId::Count)>&
    Rows() {
        return ProfileSchemaRows::kRows;
    }
};
