#pragma once
// ConfigCtrl: the one reader of the game's configuration files and the source of every
// localized text. Each record is read from the read-only resources on first need, parsed, and
// cached for the rest of the run; lookups answer from the cache.
//
// Failures are bad data, not crashes: a missing file logs one error naming it (the collection
// tables log nothing) and a malformed one logs one error naming the resource and the parser's
// message; in both cases the previously cached record stays as it was (empty on a first load).
// Lookups outside a table answer "none" (nullopt / null / empty) and log an error.
// Main thread only; all state sits in ConfigCtrl::state and Reset() empties it.
#include "common/GameEnums.h"
#include "config/CollectConfig.h"
#include "config/CollectionActivityConfig.h"
#include "config/DailyLevelConfig.h"
#include "config/LevelCfg.h"
#include "config/ShipLevelCfg.h"
#include "config/ShipTotalConfigData.h"
#include "config/ShopConfig.h"
#include "config/TotalConfigData.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ConfigState {
    std::optional<LevelCfg> levelCfg;
    std::optional<TotalConfigData> totalCfg;
    std::optional<CollectionActivityConfig> CollectionActCfg;
    std::optional<ShopConfig> ShopCfg;
    std::optional<CollectConfig> collectConfig;
    std::optional<CollectConfig> shipCollectConfig;
    std::optional<ShipLevelCfg> shipLevelCfg;
    std::optional<ShipTotalConfigData> shipTotalCfg;
    std::optional<DailyLevelConfig> dailyLevelConfig;

    std::map<std::string, std::string, std::less<>> LocalizationKeys;
    // Held weakly: the owner (a text component) keeps its callback alive, and a callback whose
    // owner died without removing it is skipped and dropped instead of being called.
    std::vector<std::weak_ptr<std::function<void()>>> LocalizationCallBacks;
    bool languageAutoLoadTried = false;
    LocalizationType curLocalizationType = LocalizationType::ENG;
};

class ConfigCtrl {
public:
    using LocalizationCallBack = std::shared_ptr<std::function<void()>>;

    static inline ConfigState state{};
    static inline std::optional<LevelCfg>& levelCfg = state.levelCfg;
    static inline std::optional<TotalConfigData>& totalCfg = state.totalCfg;
    static inline std::optional<CollectionActivityConfig>& CollectionActCfg =
        state.CollectionActCfg;
    static inline std::optional<ShopConfig>& ShopCfg = state.ShopCfg;
    static inline std::optional<CollectConfig>& collectConfig = state.collectConfig;
    static inline std::optional<CollectConfig>& shipCollectConfig = state.shipCollectConfig;
    static inline std::optional<ShipLevelCfg>& shipLevelCfg = state.shipLevelCfg;
    static inline std::optional<ShipTotalConfigData>& shipTotalCfg = state.shipTotalCfg;
    static inline std::optional<DailyLevelConfig>& dailyLevelConfig = state.dailyLevelConfig;
    static inline std::map<std::string, std::string, std::less<>>& LocalizationKeys =
        state.LocalizationKeys;
    static inline LocalizationType& curLocalizationType = state.curLocalizationType;

    // Empties every cache, the texts and the callbacks (tests).
    static void Reset();

    // ---- main mode ----
    // Each load returns whether the record was replaced.
    static bool LoadLevelCfg(const std::string& folderName, const std::string& levelName);
    // Only when the index is loaded and the entry exists; otherwise nothing happens.
    static bool LoadLevelCfg(const std::string& folderName, int levelIndex);
    static bool LoadTotalConfig();
    // Negative: none without loading. Loads the index on demand.
    static std::optional<LevelData> GetLevelData(int levelIndex);
    static int GetLevelCount();

    // Which index entry a level plays. Below the entry count it is the level itself. Past the
    // last entry the player keeps counting up while the board cycles through the second half
    // of the index (entries count/2 .. count-1), so the late, harder levels repeat and the
    // tutorial levels never come back. -1 for a negative level or an empty index.
    static int ResolveLevelIndex(int levelIndex);
    // The folder name that the profile's level folder selects ("Levels").
    // The folder name of `folder` (the profile's curLevelFolder); "Levels" for an unknown one.
    static std::string CurLevelFolderName(LevelConfigFolderType folder);

    static bool LoadCollectionActCfg();
    static std::optional<LevelData> GetCollectionActLevelData(int stageIndex);
    static int GetCollectionActStageCount();
    static bool LoadShopCfg();
    static ShopConfig GetShowCfg();

    // Missing files are silently ignored for the two collection tables.
    static bool SetCollectConfig();
    static std::optional<IdConfig> GetCollectIdConfig(int pieceIndex);
    static bool SetShipCollectConfig();
    static std::optional<IdConfig> GetShipCollectIdConfig(int pieceIndex);

    // ---- ship mode ----
    static bool LoadShipLevelCfg(const std::string& levelName);
    static bool LoadShipLevelCfg(int shipLevelIndex);
    static bool LoadShipTotalConfig();
    static std::optional<ShipTotalConfigData::LevelData> GetShipLevelData(int shipLevelIndex);
    static int GetShipLevelCount();
    static bool LoadDailyLevelConfig();
    // The gift thresholds of the current month's length (28 days count as 29); none if absent.
    static std::optional<MonthGift> GetMonthGiftConfig();
    static std::vector<Item> GetBoxGiftItems(int boxIndex);
    // Month 1..12.
    static std::vector<int> GetMonthConfig(int month);
    // Cells of the loaded ship level; null / blocked outside the grid.
    static const TileArray* GetCellArray(int x, int y);
    static glm::ivec2 GetMapSize();
    static bool IsNodeDisable(int x, int y);

    // ---- texts ----
    // Loads "Config/Localizations/<name>" and runs every callback in order. A missing or
    // malformed file logs an error and keeps the current texts (callbacks do not run).
    static bool SetLocalizationKeys(LocalizationType type);
    // The key's text in the current language; loads the profile's language first when no
    // language is loaded yet. A missing key logs an error and answers the key itself.
    static std::string GetStringByKey(const std::string& key);
    // Where that first load asks for the profile's language. The profile sits above this layer
    // and sets it once when its file is linked in; without it English is loaded. Wiring, not
    // state: Reset leaves it alone.
    static bool SetStoredLanguageSource(LocalizationType (*source)());
    // A key's text with {0}, {1}, ... replaced by `values`.
    static std::string GetFormatString(const std::string& key,
                                       const std::vector<std::string>& values);
    // Adds (once) or removes the callback.
    static void SetLocalizationCallBacks(const LocalizationCallBack& callBack, bool add);
    // Callbacks listed whose owner is still alive.
    static size_t LocalizationCallBackCount();
};
