#pragma once
// PlayerInfoCtrl: the one owner of everything the game remembers about the player between runs
// (levels, coins and boosters, skins, the ship-mode daily calendar, collection strings,
// settings, guide flags, counters), plus a few in-memory facts handed from scene to scene. The
// keys, their defaults, bounds and cloud-save reasons are ProfileSchema's rows; every read and
// write goes through ProfileStore, which announces each change the cloud save carries through
// CloudSaveNotices (mark dirty, or save now for skin states).
//
// Getters never fail: an absent key reads as its default. Setters trust their callers except
// that item counts are clamped at 0; a storage failure is logged by Prefs and the game goes on
// with the value it meant to store. Booleans are stored inverted (0 = on) so a missing key
// means on. Main thread only; the in-memory fields live in one struct that Reset() restores.
#include "common/DailyDayData.h"
#include "common/GameEnums.h"

#include <cstdint>
#include <string>

// The profile writes made while one lives land together, or none of them does when the game is
// killed first: a purchase's payment and what it bought, a reward's items. Nested ones join the
// outermost. Main thread; scoped, never kept.
class ProfileWrites {
public:
    ProfileWrites();
    ~ProfileWrites();
    ProfileWrites(const ProfileWrites&) = delete;
    ProfileWrites& operator=(const ProfileWrites&) = delete;
};

// The in-memory part of the profile: starts from these values at every launch.
struct PlayerInfoState {
    bool HasDoneOneLevel = false;
    bool ShipHasDoneOneLevel = false;
    bool NeedOpenDaily = false;
    std::string userId;
    DailyDayData curShipDayData;
    LevelConfigFolderType curLevelFolder = LevelConfigFolderType::Normal;
    bool startOnLine = false;
    float tempTime = 0;
};

class PlayerInfoCtrl {
public:
    static inline PlayerInfoState state{};
    // Named views of the in-memory fields, so callers write PlayerInfoCtrl::userId = ...
    static inline bool& HasDoneOneLevel = state.HasDoneOneLevel;
    static inline bool& ShipHasDoneOneLevel = state.ShipHasDoneOneLevel;
    static inline bool& NeedOpenDaily = state.NeedOpenDaily;
    static inline std::string& userId = state.userId;
    static inline DailyDayData& curShipDayData = state.curShipDayData;
    static inline LevelConfigFolderType& curLevelFolder = state.curLevelFolder;
    static inline bool& startOnLine = state.startOnLine;
    static inline float& tempTime = state.tempTime;

    // Back to the launch values. Stored values are untouched.
    static void Reset();

    // Levels.
    static int curLevel() { return GetSavedLevel(); }
    static int GetSavedLevel();
    static void SaveLevel(int curLevel);
    static int shipCurLevel() { return GetShipSavedLevel(); }
    static int GetShipSavedLevel();
    static void SaveShipLevel(int curLevel);

    static bool CheckKey(const std::string& key);
    // Whether a coin count and a language were ever stored (the first start's seeds).
    static bool HasCoinCount();
    static bool HasLanguageType();
    // Called after rewards are granted; kept for the callers, it has nothing to do.
    static void CheckFunOpen() {}

    // Items: counts never go below 0. Coin is ItemType::Coin ("ItemCount4").
    static int GetItemCount(ItemType type);
    static void SaveItemCount(ItemType type, int count);
    // Adds `amount` (may be negative); the count stops at the largest int instead of wrapping.
    static void AddItemCount(ItemType type, int amount);
    static int GetCoinCount() { return GetItemCount(ItemType::Coin); }
    static void SaveCoinCount(int count) { SaveItemCount(ItemType::Coin, count); }
    // Every item counts as unlocked; the stored flag only travels with the cloud save.
    static bool GetItemUnlocked(ItemType type);
    static void SetItemUnlocked(ItemType type);
    // The stored flag itself, for the cloud-save exchange.
    static int GetItemUnlockedFlag(ItemType type);
    static void SetItemUnlockedFlag(ItemType type, int value);

    // Skins of the main mode (0..5) and of the ship mode (0..8).
    static SkinState GetSkinState(int skinIndex);
    static void SaveSkinState(int skinIndex, SkinState skinState);
    static int GetCurUseSkinIndex();
    static void SaveCurUseSkinIndex(int index);
    static SkinState GetShipSkinState(int skinIndex);
    static void SaveShipSkinState(int skinIndex, SkinState skinState);
    static int GetShipCurUseSkinIndex();
    static void SaveShipCurUseSkinIndex(int index);

    // Daily calendar. The month check reads the current month itself; its argument is unused.
    static void CheckShipMainMonthId(int monthId = 0);
    static int GetShipMainMonthId(int fallback = 0);
    static void SetShipMainMonthId(int monthId);
    static void SetShipMainDailyLevelDayState(int dayId, int state);
    static int GetShipMainDailyLevelDayState(int dayId);
    static void SetShipMainDailyBoxGiftState(int boxId, int state);
    static int GetShipMainDailyBoxGiftState(int boxId);
    static int GetShipMainDailyLevelFreeTimeStamp();
    static void SetShipMainDailyLevelFreeTimeStamp(int stamp);

    // Test-and-set: false exactly once per installation.
    static bool HasShowedShipTipGuide();
    // Test-and-set per ship passenger kind (1..6): false exactly once, the first time it is met.
    static bool HasMetShipRoleType(int roleType);

    // Collection strings ("a-b"). A text that is not two decimal numbers joined by "-" reads
    // as 0 and 0 with one warning.
    static int GetCollectActInfo(int& prog);
    static void SaveCollectActLevel(int actLevel, int prog);
    static int64_t GetLatestCollectActStartTime();
    static void SaveCollectActStartTime(int64_t startStamp);
    static void SetCollectIndex(const std::string& indexInfo);
    static void SetShipCollectIndex(const std::string& indexInfo);
    static int GetCollectIndex(int& collectedCondition);
    static int GetShipCollectIndex(int& collectedCondition);

    // Shop free coins: claimed today while the stored end-of-day stamp is not behind today's.
    static void SetTodayFreeCoin(int day24TimeStamp);
    static bool HasGetTodayFreeCoin();

    static void SetShowedCrystalGuide();
    static bool HasShowedCrystalGuide();
    static void SetTodayHasOpenedScoreView();
    // The stored end-of-day stamp of the rating dialog's last showing; 0 when never.
    static int64_t GetTodayOpenedScoreViewStamp();
    static void SetContinuousWin(int times);
    static int GetContinuousWin();
    // Stars 1..5 given in the rating dialog; 0 while the player has not rated.
    static int GetGameRatedStars();
    static void SetGameRatedStars(int stars);

    // Settings (true = on).
    static bool GetVibration();
    static void SetVibration(bool shake);
    static bool GetSound();
    static void SetSound(bool hasSound);
    static bool GetBgm();
    static void SetBgm(bool hasBgm);
    // Colour assist: a symbol per colour on the pieces; off until the player turns it on.
    static bool GetColourAssist();
    static void SetColourAssist(bool on);
    static LocalizationType GetLanguageType();
    static void SetLanguageType(LocalizationType type);

    static int AddAndGetItemUseItems();

    // Values only the cloud save carries.
    static int GetLatestTimeStamp();
    static void SetLatestTimeStamp(int value);
    static int GetLatestLeftSecond();
    static void SetLatestLeftSecond(int value);

    // First-day play time: counted for 24 hours after the first completed online start-up, up
    // to 1200 seconds, which sends "online_20mins" once.
    static void SetRegistTime();
    static void CheckRegistTime();
    static void SaveOnLineTime(int secoundTime);
    static int GetOnLineSecond();
    // The per-frame tick (PlayerInfoTick calls it); dt in seconds.
    static void Tick(float dt);
};
