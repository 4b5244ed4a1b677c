#include "progress/PlayerInfoCtrl.h"

#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/storage/Prefs.h"
#include "progress/CloudSaveNotices.h"

#include <charconv>
#include <string_view>

namespace {
constexpr int kOnlineSecondsGoal = 1200;
constexpr int kFirstDaySeconds = 86400;
constexpr int kNewInGameEvent = 1000000;
constexpr int kCalendarDays = 31;
constexpr int kMonthBoxes = 4;

std::string Key(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

void Dirty(const std::string& reason) {
    CloudSaveNotices::Get().MarkCloudSaveDirty(reason);
}
void SaveNow(const std::string& reason) {
    CloudSaveNotices::Get().SaveCloudSaveNow(reason);
}

// Inverted setting: 0 (or absent) means on.
bool GetSwitch(std::string_view key) {
    return Prefs::GetInt(key, 0) == 0;
}
void SetSwitch(std::string_view key, bool on, const std::string& reason) {
    Prefs::SetInt(key, on ? 0 : 1);
    Dirty(reason);
}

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
int ReadPair(std::string_view key, int& second) {
    const std::string text = Prefs::GetString(key);
    second = 0;
    if (text.empty()) return 0;
    const size_t dash = text.find('-');
    int a = 0;
    int b = 0;
    if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos ||
        !ParseDecimal(std::string_view(text).substr(0, dash), a) ||
        !ParseDecimal(std::string_view(text).substr(dash + 1), b) || a < 0 || b < 0) {
        Log::Warning(
            "PlayerInfoCtrl: \"{}\" holds \"{}\", not two numbers joined by \"-\"; "
            "reading 0 and 0",
            key, text);
        return 0;
    }
    second = b;
    return a;
}

std::string Pair(int a, int b) {
    return std::to_string(a) + "-" + std::to_string(b);
}
}  // namespace

// Texts asked for before start-up loaded a language come in the player's own.
[[maybe_unused]] const bool languageWired =
    ConfigCtrl::SetStoredLanguageSource(&PlayerInfoCtrl::GetLanguageType);

[[maybe_unused]] const bool joinedPlayerInfoCtrl =
    StaticState::Join("PlayerInfoCtrl", &PlayerInfoCtrl::Reset);

void PlayerInfoCtrl::Reset() {
    state = PlayerInfoState{};
}

void PlayerInfoCtrl::SetAnalytics(ProfileAnalytics analytics) {
    state.analytics = std::move(analytics);
}

// ---- levels ----

int PlayerInfoCtrl::GetSavedLevel() {
    return Prefs::GetInt("CurLevel", 0);
}

void PlayerInfoCtrl::SaveLevel(int curLevel) {
    Prefs::SetInt("CurLevel", curLevel);
    Dirty("main_level_progress");
}

int PlayerInfoCtrl::GetShipSavedLevel() {
    return Prefs::GetInt("ShipCurLevel", 0);
}

void PlayerInfoCtrl::SaveShipLevel(int curLevel) {
    Prefs::SetInt("ShipCurLevel", curLevel);
    Dirty("ship_level_progress");
}

bool PlayerInfoCtrl::CheckKey(const std::string& key) {
    return Prefs::HasKey(key);
}

// ---- items ----

int PlayerInfoCtrl::GetItemCount(ItemType type) {
    return Prefs::GetInt(Key("ItemCount", static_cast<int>(type)), 0);
}

void PlayerInfoCtrl::SaveItemCount(ItemType type, int count) {
    Prefs::SetInt(Key("ItemCount", static_cast<int>(type)), count < 0 ? 0 : count);
    Dirty("item_count_" + EnumName(type));
}

bool PlayerInfoCtrl::GetItemUnlocked(ItemType) {
    return true;
}

void PlayerInfoCtrl::SetItemUnlocked(ItemType type) {
    Prefs::SetInt("HasGetItem" + EnumName(type), 1);
    Dirty("item_unlock_" + EnumName(type));
}

int PlayerInfoCtrl::GetItemUnlockedFlag(ItemType type) {
    return Prefs::GetInt("HasGetItem" + EnumName(type), 0);
}

void PlayerInfoCtrl::SetItemUnlockedFlag(ItemType type, int value) {
    Prefs::SetInt("HasGetItem" + EnumName(type), value);
}

// ---- skins ----

SkinState PlayerInfoCtrl::GetSkinState(int skinIndex) {
    return static_cast<SkinState>(Prefs::GetInt(Key("SkinIndexState", skinIndex), 0));
}

void PlayerInfoCtrl::SaveSkinState(int skinIndex, SkinState skinState) {
    Prefs::SetInt(Key("SkinIndexState", skinIndex), static_cast<int>(skinState));
    SaveNow("main_skin_state");
}

int PlayerInfoCtrl::GetCurUseSkinIndex() {
    return Prefs::GetInt("CurUseSkinIndex", 0);
}

void PlayerInfoCtrl::SaveCurUseSkinIndex(int index) {
    Prefs::SetInt("CurUseSkinIndex", index);
    Dirty("main_skin_equipped");
}

SkinState PlayerInfoCtrl::GetShipSkinState(int skinIndex) {
    return static_cast<SkinState>(Prefs::GetInt(Key("ShipSkinIndexState", skinIndex), 0));
}

void PlayerInfoCtrl::SaveShipSkinState(int skinIndex, SkinState skinState) {
    Prefs::SetInt(Key("ShipSkinIndexState", skinIndex), static_cast<int>(skinState));
    SaveNow("ship_skin_state");
}

int PlayerInfoCtrl::GetShipCurUseSkinIndex() {
    return Prefs::GetInt("ShipCurUseSkinIndex", 0);
}

void PlayerInfoCtrl::SaveShipCurUseSkinIndex(int index) {
    Prefs::SetInt("ShipCurUseSkinIndex", index);
    Dirty("ship_skin_equipped");
}

// ---- daily calendar ----

void PlayerInfoCtrl::CheckShipMainMonthId(int /*monthId*/) {
    const LocalDateTime now = Engine::Current().GetClock().LocalNow();
    if (Prefs::GetInt("ShipMainMonthId", 0) != now.month) {
        for (int d = 1; d <= kCalendarDays; ++d) {
            const std::string key = Key("ShipMainDailyLevelDayState", d);
            Prefs::DeleteKey(key);
            Prefs::SetInt(key, static_cast<int>(d <= now.day ? DailyDayLevelState::NotDone
                                                             : DailyDayLevelState::NotOpen));
        }
        SetShipMainMonthId(now.month);
        for (int b = 0; b < kMonthBoxes; ++b) Prefs::DeleteKey(Key("ShipMainDailyBoxGiftState", b));
    }

    const int today = Utility::GetCurDay24TimeStamp();
    if (GetShipMainDailyLevelFreeTimeStamp() >= today) return;  // today's refresh already ran

    for (int d = 1; d <= kCalendarDays; ++d) {
        if (GetShipMainDailyLevelDayState(d) == static_cast<int>(DailyDayLevelState::HasDone))
            continue;
        DailyDayLevelState s = d == now.day  ? DailyDayLevelState::FreeTime
                               : d < now.day ? DailyDayLevelState::NotDone
                                             : DailyDayLevelState::NotOpen;
        SetShipMainDailyLevelDayState(d, static_cast<int>(s));
    }
    SetShipMainDailyLevelFreeTimeStamp(today);
}

int PlayerInfoCtrl::GetShipMainMonthId(int fallback) {
    return Prefs::GetInt("ShipMainMonthId", fallback);
}

void PlayerInfoCtrl::SetShipMainMonthId(int monthId) {
    Prefs::SetInt("ShipMainMonthId", monthId);
    Dirty("ship_daily_month_reset");
}

void PlayerInfoCtrl::SetShipMainDailyLevelDayState(int dayId, int dayState) {
    Prefs::SetInt(Key("ShipMainDailyLevelDayState", dayId), dayState);
    Dirty("ship_daily_level_state");
}

int PlayerInfoCtrl::GetShipMainDailyLevelDayState(int dayId) {
    return Prefs::GetInt(Key("ShipMainDailyLevelDayState", dayId), 0);
}

void PlayerInfoCtrl::SetShipMainDailyBoxGiftState(int boxId, int boxState) {
    Prefs::SetInt(Key("ShipMainDailyBoxGiftState", boxId), boxState);
    Dirty("ship_daily_box_reward");
}

int PlayerInfoCtrl::GetShipMainDailyBoxGiftState(int boxId) {
    return Prefs::GetInt(Key("ShipMainDailyBoxGiftState", boxId), 0);
}

int PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp() {
    return Prefs::GetInt("ShipMainDailyLevelFreeTimeStamp", 0);
}

void PlayerInfoCtrl::SetShipMainDailyLevelFreeTimeStamp(int stamp) {
    Prefs::SetInt("ShipMainDailyLevelFreeTimeStamp", stamp);
    Dirty("ship_daily_free_refresh");
}

bool PlayerInfoCtrl::HasShowedShipTipGuide() {
    if (Prefs::HasKey("ShipTipGuideShowed")) return true;
    Prefs::SetInt("ShipTipGuideShowed", 1);
    return false;
}

// ---- collection strings ----

int PlayerInfoCtrl::GetCollectActInfo(int& prog) {
    return ReadPair("CollectActInfo", prog);
}

void PlayerInfoCtrl::SaveCollectActLevel(int actLevel, int prog) {
    Prefs::SetString("CollectActInfo", Pair(actLevel, prog));
    Dirty("collect_activity_progress");
}

int64_t PlayerInfoCtrl::GetLatestCollectActStartTime() {
    const std::string text = Prefs::GetString("CollectActStartTime");
    int64_t stamp = 0;
    if (!text.empty() && ParseDecimal(text, stamp)) return stamp;
    if (!text.empty())
        Log::Warning(
            "PlayerInfoCtrl: \"CollectActStartTime\" holds \"{}\", not a number; "
            "starting this week's window",
            text);
    stamp = Utility::GetCollectActStartStamp();
    SaveCollectActStartTime(stamp);
    return stamp;
}

void PlayerInfoCtrl::SaveCollectActStartTime(int64_t startStamp) {
    Prefs::SetString("CollectActStartTime", std::to_string(startStamp));
    Dirty("collect_activity_window");
}

void PlayerInfoCtrl::SetCollectIndex(const std::string& indexInfo) {
    Prefs::SetString("CollectedInfo", indexInfo);
    Dirty("main_collect_progress");
}

void PlayerInfoCtrl::SetShipCollectIndex(const std::string& indexInfo) {
    Prefs::SetString("ShipCollectedInfo", indexInfo);
    Dirty("ship_collect_progress");
}

int PlayerInfoCtrl::GetCollectIndex(int& collectedCondition) {
    return ReadPair("CollectedInfo", collectedCondition);
}

int PlayerInfoCtrl::GetShipCollectIndex(int& collectedCondition) {
    return ReadPair("ShipCollectedInfo", collectedCondition);
}

// ---- free coins, guides, dialogs ----

void PlayerInfoCtrl::SetTodayFreeCoin(int day24TimeStamp) {
    Prefs::SetInt("FreeCoinGetDayTimeStamp", day24TimeStamp);
    Dirty("daily_free_coin_claim");
}

bool PlayerInfoCtrl::HasGetTodayFreeCoin() {
    const int stored = Prefs::GetInt("FreeCoinGetDayTimeStamp", 0);
    return stored > 0 && stored >= Utility::GetCurDay24TimeStamp();
}

void PlayerInfoCtrl::SetShowedCrystalGuide() {
    Prefs::SetInt("UICrystalGuide", 1);
}

bool PlayerInfoCtrl::HasShowedCrystalGuide() {
    return Prefs::GetInt("UICrystalGuide", 0) == 1;
}

void PlayerInfoCtrl::SetTodayHasOpenedScoreView() {
    Prefs::SetString("TodayOpenedScoreViewTimeStamp",
                     std::to_string(Utility::GetCurDay24TimeStamp()));
}

int64_t PlayerInfoCtrl::GetTodayOpenedScoreViewStamp() {
    int64_t stamp = 0;
    return ParseDecimal(Prefs::GetString("TodayOpenedScoreViewTimeStamp"), stamp) ? stamp : 0;
}

void PlayerInfoCtrl::SetContinuousWin(int times) {
    Prefs::SetInt("ContinuousWinTimes", times);
}

int PlayerInfoCtrl::GetContinuousWin() {
    return Prefs::GetInt("ContinuousWinTimes", 0);
}

// ---- settings ----

bool PlayerInfoCtrl::GetVibration() {
    return GetSwitch("Vibrate");
}
void PlayerInfoCtrl::SetVibration(bool shake) {
    SetSwitch("Vibrate", shake, "settings_vibration");
}
bool PlayerInfoCtrl::GetSound() {
    return GetSwitch("Sound");
}
void PlayerInfoCtrl::SetSound(bool hasSound) {
    SetSwitch("Sound", hasSound, "settings_sound");
}
bool PlayerInfoCtrl::GetBgm() {
    return GetSwitch("HasBgm");
}
void PlayerInfoCtrl::SetBgm(bool hasBgm) {
    SetSwitch("HasBgm", hasBgm, "settings_bgm");
}

LocalizationType PlayerInfoCtrl::GetLanguageType() {
    const int v = Prefs::GetInt("ClientLanguageType", 0);
    // A language this build does not know (a newer game's cloud save) falls back to English.
    if (v < 0 || v >= kLocalizationCount) return LocalizationType::ENG;
    return static_cast<LocalizationType>(v);
}

void PlayerInfoCtrl::SetLanguageType(LocalizationType type) {
    Prefs::SetInt("ClientLanguageType", static_cast<int>(type));
    Dirty("settings_language");
}

int PlayerInfoCtrl::AddAndGetItemUseItems() {
    const int times = Prefs::GetInt("GameHasUsedItemTimes", 0) + 1;
    Prefs::SetInt("GameHasUsedItemTimes", times);
    return times;
}

int PlayerInfoCtrl::GetLatestTimeStamp() {
    return Prefs::GetInt("LatestTimeStamp", 0);
}
void PlayerInfoCtrl::SetLatestTimeStamp(int value) {
    Prefs::SetInt("LatestTimeStamp", value);
}
int PlayerInfoCtrl::GetLatestLeftSecond() {
    return Prefs::GetInt("LatestLeftSecond", 0);
}
void PlayerInfoCtrl::SetLatestLeftSecond(int value) {
    Prefs::SetInt("LatestLeftSecond", value);
}

// ---- first-day play time ----

void PlayerInfoCtrl::SetRegistTime() {
    if (Prefs::HasKey("GameRegistTime")) return;
    Prefs::SetInt("GameRegistTime", static_cast<int>(Utility::GetCurTimeStamp()));
    if (state.analytics.behaviour) state.analytics.behaviour(kNewInGameEvent, "NewInGame");
}

void PlayerInfoCtrl::CheckRegistTime() {
    if (GetOnLineSecond() >= kOnlineSecondsGoal) return;
    if (!Prefs::HasKey("GameRegistTime")) return;
    if (Utility::GetCurTimeStamp() - kFirstDaySeconds < Prefs::GetInt("GameRegistTime", 0))
        state.startOnLine = true;
}

void PlayerInfoCtrl::SaveOnLineTime(int secoundTime) {
    Prefs::SetInt("GameOnLineSecounds", secoundTime);
    if (secoundTime < kOnlineSecondsGoal) return;
    state.startOnLine = false;
    if (state.analytics.trigger) state.analytics.trigger("online_20mins", {});
}

int PlayerInfoCtrl::GetOnLineSecond() {
    return Prefs::GetInt("GameOnLineSecounds", 0);
}

void PlayerInfoCtrl::Tick(float dt) {
    if (!state.startOnLine) return;
    state.tempTime += dt;
    if (state.tempTime < 1.0f) return;
    state.tempTime = 0;  // one second per tick; the remainder is dropped on purpose
    SaveOnLineTime(GetOnLineSecond() + 1);
}
