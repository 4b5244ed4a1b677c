/*
 * Wraps the player's stored progress in typed accessors, most of them a single ProfileStore call
 * on one ProfileSchema row, so defaults, bounds and cloud notices come from that row and not from
 * here. The logic kept here is the parsing of stored texts, the ship calendar's month and day
 * refresh, two test-and-set flags and the first-day play-time counter. That counter depends on
 * call order: SetRegistTime stores the start, CheckRegistTime arms state.startOnLine, and Tick
 * then counts seconds through SaveOnLineTime, which disarms it at the goal. The calendar and the
 * free coin both compare a stored day stamp with Utility::GetCurDay24TimeStamp.
 */
#include "progress/PlayerInfoCtrl.h"

#include "bridge/GameSdk.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/storage/Prefs.h"
#include "progress/ProfileStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {
// 20 minutes; at this total SaveOnLineTime stops the counter and CheckRegistTime no longer arms
// it.
constexpr int kOnlineSecondsGoal = 1200;
// The window is 24 hours from the stored moment and does not end at midnight.
constexpr int kFirstDaySeconds = 86400;
using K = ProfileKeyId;
using Store = ProfileStore;

// Dereferences the row's optional unchecked, so pass only a row that declares members:
// ShipMainDailyLevelDayState gives 1..31, while CurLevel has no range to give.
constexpr ProfileRange Members(ProfileKeyId family) {
    return *ProfileSchema::Row(family).members;
}

// True only when the whole text is one number that fits T. "12x" stops early and fails, yet has
// already put 12 into out, so callers must not use out after a false.
template <typename T>
bool ParseDecimal(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "a-b" with two non-negative decimal numbers. Empty reads as 0 and 0 silently (never
// written yet); anything else malformed reads as 0 and 0 with one warning, since only a
// foreign cloud snapshot could have put it there.
int ReadPair(ProfileKeyId key, int& second) {
    const std::string text = Store::GetText(key);
    // Cleared before the first return, so the caller's variable is set on every path.
    second = 0;
    if (text.empty()) return 0;
    const size_t dash = text.find('-');
    int a = 0;
    int b = 0;
    // "3-15" splits at its one dash into 3 and 15. "7" has no dash, "3--15" has two, and "-5"
    // leaves an empty first half, so all three are refused.
    if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos ||
        !ParseDecimal(std::string_view(text).substr(0, dash), a) ||
        !ParseDecimal(std::string_view(text).substr(dash + 1), b) || a < 0 || b < 0) {
        Log::Warning(
            "PlayerInfoCtrl: \"{}\" holds \"{}\", not two numbers joined by \"-\"; "
            "reading 0 and 0",
            Store::KeyText(key), text);
        return 0;
    }
    // Handed out only once both halves have parsed; a text with one good half still gives 0 and 0.
    second = b;
    return a;
}

// ReadPair reads this back only for non-negative numbers: -1 and 5 would become "-1-5", which has
// two dashes and reads as 0 and 0.
std::string Pair(int a, int b) {
    return std::to_string(a) + "-" + std::to_string(b);
}
}  // namespace

// Texts asked for before start-up loaded a language come in the player's own.
[[maybe_unused]] const bool languageWired =
    ConfigCtrl::SetStoredLanguageSource(&PlayerInfoCtrl::GetLanguageType);

// The variable exists for its initialiser, which registers Reset during static initialisation.
[[maybe_unused]] const bool joinedPlayerInfoCtrl =
    StaticState::Join("PlayerInfoCtrl", &PlayerInfoCtrl::Reset);

// Assigns into the existing struct, so the header's reference members such as userId stay bound to
// it and see the launch values.
void PlayerInfoCtrl::Reset() {
    state = PlayerInfoState{};
}

// ---- levels ----

int PlayerInfoCtrl::GetSavedLevel() {
    return Store::GetInt(K::CurLevel);
}

void PlayerInfoCtrl::SaveLevel(int curLevel) {
    Store::SetInt(K::CurLevel, curLevel);
}

// Ship mode has its own key, so the two level counters move independently.
int PlayerInfoCtrl::GetShipSavedLevel() {
    return Store::GetInt(K::ShipCurLevel);
}

void PlayerInfoCtrl::SaveShipLevel(int curLevel) {
    Store::SetInt(K::ShipCurLevel, curLevel);
}

// Takes the full stored text and bypasses the schema, so a family member needs its number too, as
// in "ItemCount4".
bool PlayerInfoCtrl::CheckKey(const std::string& key) {
    return Prefs::HasKey(key);
}

// Tests presence, not amount: a player who spent everything has a stored 0 and still counts as
// having a coin count.
bool PlayerInfoCtrl::HasCoinCount() {
    return Store::Has(K::ItemCount, static_cast<int>(ItemType::Coin));
}

bool PlayerInfoCtrl::HasLanguageType() {
    return Store::Has(K::ClientLanguageType);
}

// ---- items ----

int PlayerInfoCtrl::GetItemCount(ItemType type) {
    return Store::GetMember(K::ItemCount, static_cast<int>(type));
}

// The floor comes from the ItemCount row's clamp: a count of -5 is stored as 0.
void PlayerInfoCtrl::SaveItemCount(ItemType type, int count) {
    Store::SetMember(K::ItemCount, static_cast<int>(type), count);
}

void PlayerInfoCtrl::AddItemCount(ItemType type, int amount) {
    // A wrapped sum would turn a large grant into a negative count, stored as 0: the player's
    // whole stock lost.
    const int64_t total = static_cast<int64_t>(GetItemCount(type)) + amount;
    // Only the top is cut here. Holding 3 and adding -5 passes -2 on, and the row's clamp stores
    // it as 0.
    SaveItemCount(type,
                  static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
}

bool PlayerInfoCtrl::GetItemUnlocked(ItemType) {
    return true;
}

void PlayerInfoCtrl::SetItemUnlocked(ItemType type) {
    Store::SetMember(K::HasGetItem, static_cast<int>(type), 1);
}

int PlayerInfoCtrl::GetItemUnlockedFlag(ItemType type) {
    return Store::GetMember(K::HasGetItem, static_cast<int>(type));
}

// Writes the same key as SetItemUnlocked but quietly, so a flag coming from the cloud-save
// exchange does not announce itself as a new change.
void PlayerInfoCtrl::SetItemUnlockedFlag(ItemType type, int value) {
    Store::SetMember(K::HasGetItem, static_cast<int>(type), value, ProfileWrite::Quiet);
}

// ---- skins ----

SkinState PlayerInfoCtrl::GetSkinState(int skinIndex) {
    return static_cast<SkinState>(Store::GetMember(K::SkinIndexState, skinIndex));
}

// The row's notice is SaveNow, so a skin state asks for an upload at once, while changing the
// equipped skin only marks the save dirty.
void PlayerInfoCtrl::SaveSkinState(int skinIndex, SkinState skinState) {
    Store::SetMember(K::SkinIndexState, skinIndex, static_cast<int>(skinState));
}

int PlayerInfoCtrl::GetCurUseSkinIndex() {
    return Store::GetInt(K::CurUseSkinIndex);
}

void PlayerInfoCtrl::SaveCurUseSkinIndex(int index) {
    Store::SetInt(K::CurUseSkinIndex, index);
}

SkinState PlayerInfoCtrl::GetShipSkinState(int skinIndex) {
    return static_cast<SkinState>(Store::GetMember(K::ShipSkinIndexState, skinIndex));
}

void PlayerInfoCtrl::SaveShipSkinState(int skinIndex, SkinState skinState) {
    Store::SetMember(K::ShipSkinIndexState, skinIndex, static_cast<int>(skinState));
}

int PlayerInfoCtrl::GetShipCurUseSkinIndex() {
    return Store::GetInt(K::ShipCurUseSkinIndex);
}

void PlayerInfoCtrl::SaveShipCurUseSkinIndex(int index) {
    Store::SetInt(K::ShipCurUseSkinIndex, index);
}

// ---- daily calendar ----

void PlayerInfoCtrl::CheckShipMainMonthId(int /*monthId*/) {
    // Works in two stages: a new month rebuilds all days and boxes, then a once-a-day refresh
    // opens today. The month stage leaves the refresh stamp alone, so the second stage can still
    // run in the same call.
    const LocalDateTime now = Engine::Current().GetClock().LocalNow();
    // Covers 1..31 whatever the month's length; in a 30-day month day 31 just stays NotOpen.
    const ProfileRange days = Members(K::ShipMainDailyLevelDayState);
    // The stored month is a month number only; the last refresh stamp tells the same month of
    // an earlier year apart: a refresh of this month lies after its first midnight.
    const int64_t monthStart = CivilDate::DaysFromCivil(now.year, now.month, 1) * 86400;
    // A new profile reads month 0, which matches no real month, so the first call always rebuilds.
    if (Store::GetInt(K::ShipMainMonthId) != now.month ||
        GetShipMainDailyLevelFreeTimeStamp() <= monthStart) {
        // The month's own notice below covers these rewrites.
        for (int d = days.min; d <= days.max; ++d) {
            Store::DeleteMember(K::ShipMainDailyLevelDayState, d);
            // Finished days are wiped here too, unlike in the daily loop below. On the 10th, days
            // 1 to 10 become NotDone and 11 to 31 NotOpen; today's FreeTime is left to the daily
            // refresh.
            Store::SetMember(K::ShipMainDailyLevelDayState, d,
                             static_cast<int>(d <= now.day ? DailyDayLevelState::NotDone
                                                           : DailyDayLevelState::NotOpen),
                             ProfileWrite::Quiet);
        }
        SetShipMainMonthId(now.month);
        const ProfileRange boxes = Members(K::ShipMainDailyBoxGiftState);
        // Boxes are deleted, not rewritten, so each reads as the row's default of 0 again.
        for (int b = boxes.min; b <= boxes.max; ++b)
            Store::DeleteMember(K::ShipMainDailyBoxGiftState, b);
    }

    const int today = Utility::GetCurDay24TimeStamp();
    // A stamp ahead of today, as after the device clock is set back, also skips the refresh until
    // the date catches up.
    if (GetShipMainDailyLevelFreeTimeStamp() >= today) return;  // today's refresh already ran

    for (int d = days.min; d <= days.max; ++d) {
        // A finished day keeps its state; the rest are worked out afresh, so yesterday's unused
        // FreeTime falls back to NotDone.
        if (GetShipMainDailyLevelDayState(d) == static_cast<int>(DailyDayLevelState::HasDone))
            continue;
        // On the 10th, day 9 gives NotDone, day 10 FreeTime and day 11 NotOpen.
        DailyDayLevelState s = d == now.day  ? DailyDayLevelState::FreeTime
                               : d < now.day ? DailyDayLevelState::NotDone
                                             : DailyDayLevelState::NotOpen;
        SetShipMainDailyLevelDayState(d, static_cast<int>(s));
    }
    // Written after the loop, because this stamp is what makes later calls today return early.
    SetShipMainDailyLevelFreeTimeStamp(today);
}

int PlayerInfoCtrl::GetShipMainMonthId(int fallback) {
    return Store::GetIntOr(K::ShipMainMonthId, fallback);
}

void PlayerInfoCtrl::SetShipMainMonthId(int monthId) {
    Store::SetInt(K::ShipMainMonthId, monthId);
}

void PlayerInfoCtrl::SetShipMainDailyLevelDayState(int dayId, int dayState) {
    Store::SetMember(K::ShipMainDailyLevelDayState, dayId, dayState);
}

int PlayerInfoCtrl::GetShipMainDailyLevelDayState(int dayId) {
    return Store::GetMember(K::ShipMainDailyLevelDayState, dayId);
}

void PlayerInfoCtrl::SetShipMainDailyBoxGiftState(int boxId, int boxState) {
    Store::SetMember(K::ShipMainDailyBoxGiftState, boxId, boxState);
}

int PlayerInfoCtrl::GetShipMainDailyBoxGiftState(int boxId) {
    return Store::GetMember(K::ShipMainDailyBoxGiftState, boxId);
}

int PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp() {
    return Store::GetInt(K::ShipMainDailyLevelFreeTimeStamp);
}

void PlayerInfoCtrl::SetShipMainDailyLevelFreeTimeStamp(int stamp) {
    Store::SetInt(K::ShipMainDailyLevelFreeTimeStamp, stamp);
}

// Asking also marks the guide as shown, so call it only when ready to show it. Presence decides,
// whatever value is stored.
bool PlayerInfoCtrl::HasShowedShipTipGuide() {
    if (Store::Has(K::ShipTipGuideShowed)) return true;
    Store::SetInt(K::ShipTipGuideShowed, 1);
    return false;
}

// Asking uses up the first meeting with this kind; a second call with the same roleType returns
// true.
bool PlayerInfoCtrl::HasMetShipRoleType(int roleType) {
    if (Store::GetMember(K::ShipRoleTypeMet, roleType) == 1) return true;
    Store::SetMember(K::ShipRoleTypeMet, roleType, 1);
    return false;
}

// ---- collection strings ----

int PlayerInfoCtrl::GetCollectActInfo(int& prog) {
    return ReadPair(K::CollectActInfo, prog);
}

// Level 2 with progress 30 is stored as "2-30", which GetCollectActInfo returns as 2 with prog set
// to 30.
void PlayerInfoCtrl::SaveCollectActLevel(int actLevel, int prog) {
    Store::SetText(K::CollectActInfo, Pair(actLevel, prog));
}

int64_t PlayerInfoCtrl::GetLatestCollectActStartTime() {
    const std::string text = Store::GetText(K::CollectActStartTime);
    int64_t stamp = 0;
    if (!text.empty() && ParseDecimal(text, stamp)) return stamp;
    if (!text.empty())
        Log::Warning(
            "PlayerInfoCtrl: \"{}\" holds \"{}\", not a number; starting this week's window",
            Store::KeyText(K::CollectActStartTime), text);
    // Reached for both a missing and an unreadable stamp. Storing the new start makes this getter
    // also a writer, and later calls return the same window until another start is saved.
    stamp = Utility::GetCollectActStartStamp();
    SaveCollectActStartTime(stamp);
    return stamp;
}

void PlayerInfoCtrl::SaveCollectActStartTime(int64_t startStamp) {
    Store::SetText(K::CollectActStartTime, std::to_string(startStamp));
}

// Stores the caller's text unchecked; a wrong shape shows only when GetCollectIndex warns and
// reads 0 and 0. PictureCollection builds the expected "index-count" form.
void PlayerInfoCtrl::SetCollectIndex(const std::string& indexInfo) {
    Store::SetText(K::CollectedInfo, indexInfo);
}

void PlayerInfoCtrl::SetShipCollectIndex(const std::string& indexInfo) {
    Store::SetText(K::ShipCollectedInfo, indexInfo);
}

int PlayerInfoCtrl::GetCollectIndex(int& collectedCondition) {
    return ReadPair(K::CollectedInfo, collectedCondition);
}

int PlayerInfoCtrl::GetShipCollectIndex(int& collectedCondition) {
    return ReadPair(K::ShipCollectedInfo, collectedCondition);
}

// ---- free coins, guides, dialogs ----

void PlayerInfoCtrl::SetTodayFreeCoin(int day24TimeStamp) {
    // Expects the same kind of stamp as Utility::GetCurDay24TimeStamp, since HasGetTodayFreeCoin
    // compares the two directly.
    Store::SetInt(K::FreeCoinGetDayTimeStamp, day24TimeStamp);
}

bool PlayerInfoCtrl::HasGetTodayFreeCoin() {
    const int stored = Store::GetInt(K::FreeCoinGetDayTimeStamp);
    // A key never written reads 0 and means unclaimed. A claim's stamp equals today's until the
    // day changes, when today's moves past it.
    return stored > 0 && stored >= Utility::GetCurDay24TimeStamp();
}

void PlayerInfoCtrl::SetShowedCrystalGuide() {
    Store::SetInt(K::UICrystalGuide, 1);
}

bool PlayerInfoCtrl::HasShowedCrystalGuide() {
    return Store::GetInt(K::UICrystalGuide) == 1;
}

void PlayerInfoCtrl::SetTodayHasOpenedScoreView() {
    Store::SetText(K::TodayOpenedScoreViewTimeStamp,
                   std::to_string(Utility::GetCurDay24TimeStamp()));
}

int64_t PlayerInfoCtrl::GetTodayOpenedScoreViewStamp() {
    int64_t stamp = 0;
    // Testing the result matters: "12x" leaves 12 in stamp but fails, so 0 is returned. No warning
    // is logged here.
    return ParseDecimal(Store::GetText(K::TodayOpenedScoreViewTimeStamp), stamp) ? stamp : 0;
}

void PlayerInfoCtrl::SetContinuousWin(int times) {
    Store::SetInt(K::ContinuousWinTimes, times);
}

int PlayerInfoCtrl::GetContinuousWin() {
    return Store::GetInt(K::ContinuousWinTimes);
}

int PlayerInfoCtrl::GetGameRatedStars() {
    return Store::GetInt(K::GameRatedStars);
}

void PlayerInfoCtrl::SetGameRatedStars(int stars) {
    Store::SetInt(K::GameRatedStars, stars);
}

// ---- settings ----

bool PlayerInfoCtrl::GetVibration() {
    return Store::GetSwitch(K::Vibrate);
}
void PlayerInfoCtrl::SetVibration(bool shake) {
    Store::SetSwitch(K::Vibrate, shake);
}
bool PlayerInfoCtrl::GetSound() {
    return Store::GetSwitch(K::Sound);
}
void PlayerInfoCtrl::SetSound(bool hasSound) {
    Store::SetSwitch(K::Sound, hasSound);
}
bool PlayerInfoCtrl::GetBgm() {
    return Store::GetSwitch(K::HasBgm);
}
void PlayerInfoCtrl::SetBgm(bool hasBgm) {
    Store::SetSwitch(K::HasBgm, hasBgm);
}
// A plain integer, not an inverted switch like the three settings above, so a missing key means
// off.
bool PlayerInfoCtrl::GetColourAssist() {
    return Store::GetInt(K::ColourAssist) != 0;
}
void PlayerInfoCtrl::SetColourAssist(bool on) {
    Store::SetInt(K::ColourAssist, on ? 1 : 0);
}

// The row's read range turns an unknown stored number into the default before the cast.
LocalizationType PlayerInfoCtrl::GetLanguageType() {
    return static_cast<LocalizationType>(Store::GetInt(K::ClientLanguageType));
}

void PlayerInfoCtrl::SetLanguageType(LocalizationType type) {
    Store::SetInt(K::ClientLanguageType, static_cast<int>(type));
}

// The returned total includes this use, so the first call gives 1.
int PlayerInfoCtrl::AddAndGetItemUseItems() {
    const int times = Store::GetInt(K::GameHasUsedItemTimes) + 1;
    Store::SetInt(K::GameHasUsedItemTimes, times);
    return times;
}

int PlayerInfoCtrl::GetLatestTimeStamp() {
    return Store::GetInt(K::LatestTimeStamp);
}
void PlayerInfoCtrl::SetLatestTimeStamp(int value) {
    Store::SetInt(K::LatestTimeStamp, value);
}
int PlayerInfoCtrl::GetLatestLeftSecond() {
    return Store::GetInt(K::LatestLeftSecond);
}
void PlayerInfoCtrl::SetLatestLeftSecond(int value) {
    Store::SetInt(K::LatestLeftSecond, value);
}

// ---- first-day play time ----

void PlayerInfoCtrl::SetRegistTime() {
    // The first registration stands; overwriting it would restart the 24-hour window and send
    // NewInGame again.
    if (Store::Has(K::GameRegistTime)) return;
    Store::SetInt(K::GameRegistTime, static_cast<int>(Utility::GetCurTimeStamp()));
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::NewInGame));
}

void PlayerInfoCtrl::CheckRegistTime() {
    if (GetOnLineSecond() >= kOnlineSecondsGoal) return;
    if (!Store::Has(K::GameRegistTime)) return;
    // Registered at 1000000, the counter is armed while the time is below 1086400. The window is
    // tested at this call; Tick looks only at the flag.
    if (Utility::GetCurTimeStamp() - kFirstDaySeconds < Store::GetInt(K::GameRegistTime))
        state.startOnLine = true;
}

// Takes the new total, not an amount to add.
void PlayerInfoCtrl::SaveOnLineTime(int secoundTime) {
    Store::SetInt(K::GameOnLineSecounds, secoundTime);
    if (secoundTime < kOnlineSecondsGoal) return;
    // Tick's step from 1199 to 1200 arrives here; clearing the flag ends its calls, so it does not
    // send the trigger again.
    state.startOnLine = false;
    Zintra::GameSdk::BehaviourTriggerParam(Zintra::SdkEvent::online_20mins, {});
}

int PlayerInfoCtrl::GetOnLineSecond() {
    return Store::GetInt(K::GameOnLineSecounds);
}

void PlayerInfoCtrl::Tick(float dt) {
    if (!state.startOnLine) return;
    state.tempTime += dt;
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2, and the third counts one second. A single 5 s
    // frame also counts as one.
    if (state.tempTime < 1.0f) return;
    state.tempTime = 0;  // one second per tick; the remainder is dropped on purpose
    SaveOnLineTime(GetOnLineSecond() + 1);
}

// Opening the batch here and closing it in the destructor ends it on every way out of the scope,
// early returns included.
ProfileWrites::ProfileWrites() {
    Prefs::BeginBatch();
}

ProfileWrites::~ProfileWrites() {
    (void)Prefs::EndBatch();
}
