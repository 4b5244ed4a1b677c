/*
 * Loads JSON configuration records into one shared state and answers lookups from it. Most getters
 * load their table when its slot is empty, then check the index and return a copy. Single levels
 * differ: the caller loads one by name or index, and the index overloads need the level index
 * loaded beforehand. A failed load leaves its slot unchanged, so a getter that finds it empty
 * tries the file again on its next call. The ship cell queries read whichever ship level was
 * loaded last.
 */
#include "config/ConfigCtrl.h"

#include "common/PublicConst.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"

#include <algorithm>

namespace {
using nlohmann::json;

enum class Missing { Report, Silent };

// Reads and decodes one resource into `slot`. The slot changes only on full success, so a
// broken file never leaves a half-decoded record behind.
template <typename T>
bool LoadInto(const std::string& path, std::optional<T>& slot, Missing missing,
              const std::string& notFound) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        if (missing == Missing::Report) Log::Error("ConfigCtrl: config not found: {}", notFound);
        return false;
    }
    try {
        // Decoding into a local first is what protects the slot: syntax errors and wrong or
        // missing fields both throw a type derived from json::exception before the assignment is
        // reached.
        T record = json::parse(*text).get<T>();
        slot = std::move(record);
        return true;
    } catch (const json::exception& e) {
        Log::Error("ConfigCtrl: {} is malformed: {}", path, e.what());
        return false;
    }
}

template <typename T>
bool Report(const std::string& path, std::optional<T>& slot) {
    // For these tables the resource path doubles as the name shown in the not-found error.
    return LoadInto(path, slot, Missing::Report, path);
}

// Returns a copy, so the caller may keep the entry after the table is reloaded or reset. Use it
// where a bad index is a mistake worth logging; lookups that expect to run past the end do their
// own quiet check.
template <typename T>
std::optional<T> Entry(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("ConfigCtrl: {} index {} is outside 0..{}", what, index,
                   static_cast<int>(list.size()) - 1);
        return std::nullopt;
    }
    return list[index];
}
}  // namespace

[[maybe_unused]] const bool joinedConfigCtrl = StaticState::Join("ConfigCtrl", &ConfigCtrl::Reset);

void ConfigCtrl::Reset() {
    // Assigns into the existing object instead of replacing it, so the public reference aliases in
    // ConfigCtrl, which are bound to its members, stay valid and see the emptied slots.
    state = ConfigState{};
}

// ---- main mode ----

bool ConfigCtrl::LoadLevelCfg(const std::string& folderName, const std::string& levelName) {
    // The error names only folder and level, without the Config/Levels prefix.
    return LoadInto("Config/Levels/" + folderName + "/" + levelName, state.levelCfg,
                    Missing::Report, folderName + "/" + levelName);
}

bool ConfigCtrl::LoadLevelCfg(const std::string& folderName, int levelIndex) {
    // Does not load the index itself and does not wrap: pass the result of ResolveLevelIndex for
    // levels past the last entry. A false return here comes without a log line.
    if (!state.totalCfg || levelIndex < 0 ||
        levelIndex >= static_cast<int>(state.totalCfg->TotalConfig.size()))
        return false;
    return LoadLevelCfg(folderName, state.totalCfg->TotalConfig[levelIndex].name);
}

bool ConfigCtrl::LoadTotalConfig() {
    return Report("Config/levelconfig", state.totalCfg);
}

std::optional<LevelData> ConfigCtrl::GetLevelData(int levelIndex) {
    // Tested before loading, so a negative index neither touches the file nor logs an error.
    if (levelIndex < 0) return std::nullopt;
    if (!state.totalCfg) LoadTotalConfig();
    if (!state.totalCfg) return std::nullopt;
    return Entry(state.totalCfg->TotalConfig, levelIndex, "level");
}

int ConfigCtrl::GetLevelCount() {
    // An unreadable index counts as 0 levels, which ResolveLevelIndex turns into -1.
    if (!state.totalCfg) LoadTotalConfig();
    return state.totalCfg ? static_cast<int>(state.totalCfg->TotalConfig.size()) : 0;
}

int ConfigCtrl::ResolveLevelIndex(int levelIndex) {
    const int count = GetLevelCount();
    if (levelIndex < 0 || count == 0) return -1;
    if (levelIndex < count) return levelIndex;
    const int first = count / 2;
    // With 10 entries first is 5, so index 10 plays 5, 14 plays 9 and 15 plays 5 again. The
    // divisor is at least 1 because first is half the count rounded down; with a single entry,
    // every level plays entry 0.
    return first + (levelIndex - count) % (count - first);
}

std::string ConfigCtrl::CurLevelFolderName(LevelConfigFolderType folder) {
    const int index = static_cast<int>(folder);
    // Falls back to the Normal folder, so a stored value that no longer matches the enum still
    // gives a usable path.
    if (index < 0 || index >= static_cast<int>(PublicConst::LevelConfigFolderNames.size()))
        return PublicConst::LevelConfigFolderNames[static_cast<int>(LevelConfigFolderType::Normal)];
    return PublicConst::LevelConfigFolderNames[index];
}

bool ConfigCtrl::LoadCollectionActCfg() {
    return Report("Config/Activity/CollectionAct", state.CollectionActCfg);
}

std::optional<LevelData> ConfigCtrl::GetCollectionActLevelData(int stageIndex) {
    if (!state.CollectionActCfg) LoadCollectionActCfg();
    if (!state.CollectionActCfg) return std::nullopt;
    const auto& stages = state.CollectionActCfg->TotalConfig;
    // Past the last stage is an ordinary question here ("is every stage done?").
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) return std::nullopt;
    return stages[stageIndex];
}

int ConfigCtrl::GetCollectionActStageCount() {
    if (!state.CollectionActCfg) LoadCollectionActCfg();
    // A count of 0 means either an empty table or one that could not be loaded.
    return state.CollectionActCfg ? static_cast<int>(state.CollectionActCfg->TotalConfig.size())
                                  : 0;
}

bool ConfigCtrl::LoadShopCfg() {
    return Report("Config/Activity/ShopConfig", state.ShopCfg);
}

ShopConfig ConfigCtrl::GetShowCfg() {
    if (!state.ShopCfg) LoadShopCfg();
    // Callers always get a usable value: a default-constructed ShopConfig stands for a failed
    // load.
    return state.ShopCfg ? *state.ShopCfg : ShopConfig{};
}

bool ConfigCtrl::SetCollectConfig() {
    // Silent covers only a missing file; malformed JSON is still logged.
    return LoadInto("Config/collect", state.collectConfig, Missing::Silent, "");
}

std::optional<IdConfig> ConfigCtrl::GetCollectIdConfig(int pieceIndex) {
    if (!state.collectConfig) SetCollectConfig();
    if (!state.collectConfig) return std::nullopt;
    const auto& pieces = state.collectConfig->IdGroup;
    // No error is logged past the last piece. The caller sees the same empty answer for a finished
    // collection and for a missing table.
    if (pieceIndex < 0 || pieceIndex >= static_cast<int>(pieces.size())) return std::nullopt;
    return pieces[pieceIndex];
}

bool ConfigCtrl::SetShipCollectConfig() {
    // Has its own slot, so the ship pieces and the main-mode pieces never overwrite each other.
    return LoadInto("Config/shipcollect", state.shipCollectConfig, Missing::Silent, "");
}

std::optional<IdConfig> ConfigCtrl::GetShipCollectIdConfig(int pieceIndex) {
    if (!state.shipCollectConfig) SetShipCollectConfig();
    if (!state.shipCollectConfig) return std::nullopt;
    const auto& pieces = state.shipCollectConfig->IdGroup;
    if (pieceIndex < 0 || pieceIndex >= static_cast<int>(pieces.size())) return std::nullopt;
    return pieces[pieceIndex];
}

// ---- ship mode ----

bool ConfigCtrl::LoadShipLevelCfg(const std::string& levelName) {
    // The last argument only shapes the not-found message: level "1" is reported as "1 True" and
    // level "3" as "3 False".
    return LoadInto("Config/ShipLevel/" + levelName, state.shipLevelCfg, Missing::Report,
                    levelName + " " + (levelName == "1" ? "True" : "False"));
}

bool ConfigCtrl::LoadShipLevelCfg(int shipLevelIndex) {
    // The ship index must already be loaded, for example by GetShipLevelData or GetShipLevelCount;
    // otherwise this returns false and the current ship level stays.
    if (!state.shipTotalCfg || shipLevelIndex < 0 ||
        shipLevelIndex >= static_cast<int>(state.shipTotalCfg->TotalConfig.size()))
        return false;
    return LoadShipLevelCfg(state.shipTotalCfg->TotalConfig[shipLevelIndex].name);
}

bool ConfigCtrl::LoadShipTotalConfig() {
    return Report("Config/shiplevelconfig", state.shipTotalCfg);
}

std::optional<ShipTotalConfigData::LevelData> ConfigCtrl::GetShipLevelData(int shipLevelIndex) {
    if (shipLevelIndex < 0) return std::nullopt;
    if (!state.shipTotalCfg) LoadShipTotalConfig();
    if (!state.shipTotalCfg) return std::nullopt;
    // Unlike the main mode there is no wrapping helper for ship levels, so an index at or past the
    // count logs an error and gives none.
    return Entry(state.shipTotalCfg->TotalConfig, shipLevelIndex, "ship level");
}

int ConfigCtrl::GetShipLevelCount() {
    if (!state.shipTotalCfg) LoadShipTotalConfig();
    return state.shipTotalCfg ? static_cast<int>(state.shipTotalCfg->TotalConfig.size()) : 0;
}

bool ConfigCtrl::LoadDailyLevelConfig() {
    return Report("Config/ShipDailyConfig", state.dailyLevelConfig);
}

std::optional<MonthGift> ConfigCtrl::GetMonthGiftConfig() {
    if (!state.dailyLevelConfig) LoadDailyLevelConfig();
    if (!state.dailyLevelConfig) return std::nullopt;
    const LocalDateTime now = Engine::Current().GetClock().LocalNow();
    int days = CivilDate::DaysInMonth(now.year, now.month);
    // Both lengths of February share the 29-day row, so the table needs rows only for 29, 30 and
    // 31 days. A row for 28 would never be matched.
    if (days == 28) days = 29;
    for (const MonthGift& gift : state.dailyLevelConfig->MonthGiftGroup)
        if (gift.DayCount == days) return gift;
    return std::nullopt;
}

std::vector<Item> ConfigCtrl::GetBoxGiftItems(int boxIndex) {
    if (!state.dailyLevelConfig) LoadDailyLevelConfig();
    if (!state.dailyLevelConfig) return {};
    auto box = Entry(state.dailyLevelConfig->BoxGifts, boxIndex, "box gift");
    // An empty list can mean a bad index, a failed load or a box with no items.
    return box ? box->Items : std::vector<Item>{};
}

std::vector<int> ConfigCtrl::GetMonthConfig(int month) {
    if (!state.dailyLevelConfig) LoadDailyLevelConfig();
    if (!state.dailyLevelConfig) return {};
    // Months count from 1 and the table from 0: month 1 reads entry 0, while month 0 becomes -1,
    // which logs an error and gives an empty list.
    auto config = Entry(state.dailyLevelConfig->MonthConfigGroup, month - 1, "month");
    return config ? config->DayLevelIdx : std::vector<int>{};
}

const TileArray* ConfigCtrl::GetCellArray(int x, int y) {
    if (!state.shipLevelCfg) {
        Log::Error("ConfigCtrl: cell ({}, {}) asked with no ship level loaded", x, y);
        return nullptr;
    }
    // The cell belongs to the cached level, so do not keep the pointer across a ship level load or
    // a Reset.
    const TileArray* cell = state.shipLevelCfg->Cell(x, y);
    if (!cell) Log::Error("ConfigCtrl: cell ({}, {}) is outside the ship level", x, y);
    return cell;
}

glm::ivec2 ConfigCtrl::GetMapSize() {
    // A zero size makes loops over the grid do nothing when no ship level is loaded.
    if (!state.shipLevelCfg) return {0, 0};
    return {state.shipLevelCfg->gridX, state.shipLevelCfg->gridY};
}

// Asks the level directly instead of going through GetCellArray, so probing neighbours beyond the
// edge does not log an error for each one.
bool ConfigCtrl::IsNodeDisable(int x, int y) {
    // Outside the grid nothing can walk, so "blocked" is the safe answer.
    const TileArray* cell = state.shipLevelCfg ? state.shipLevelCfg->Cell(x, y) : nullptr;
    return cell == nullptr || cell->isDisabled;
}
