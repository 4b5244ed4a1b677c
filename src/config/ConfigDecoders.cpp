// Decoders of the configuration records: field by field, missing keys keep the defaults.
#include "config/CollectConfig.h"
#include "config/CollectionActivityConfig.h"
#include "config/ConfigJson.h"
#include "config/DailyLevelConfig.h"
#include "config/LevelCfg.h"
#include "config/ShipLevelCfg.h"
#include "config/ShipTotalConfigData.h"
#include "config/ShopConfig.h"
#include "config/TotalConfigData.h"

using ConfigJson::Read;

// OriginList is a number list, so Read checks each entry's range and assigns the list only when
// all of them fit. Buses goes through get, which decodes each piece with BusConfig's own decoder.
void from_json(const nlohmann::json& j, LevelCfg& c) {
    Read(j, "Buses", c.Buses);
    Read(j, "OriginList", c.OriginList);
}

// Serves both files that share the record: a level entry without the last three keys keeps 0 in
// them, and a missing "coin" means 20, not 0.
void from_json(const nlohmann::json& j, LevelData& d) {
    Read(j, "name", d.name);
    Read(j, "difficult", d.difficult);
    Read(j, "pieceInfo", d.pieceInfo);
    Read(j, "coin", d.coin);
    Read(j, "crystal", d.crystal);
    Read(j, "cupCount", d.cupCount);
    Read(j, "SceneBgId", d.SceneBgId);
    Read(j, "itemType", d.itemType);
    Read(j, "itemCount", d.itemCount);
    Read(j, "conditionNum", d.conditionNum);
}

void from_json(const nlohmann::json& j, TotalConfigData& c) {
    Read(j, "TotalConfig", c.TotalConfig);
}

// Same key as TotalConfigData, so the key alone does not tell the two files apart.
void from_json(const nlohmann::json& j, CollectionActivityConfig& c) {
    Read(j, "TotalConfig", c.TotalConfig);
}

void from_json(const nlohmann::json& j, IdConfig& c) {
    Read(j, "Id", c.Id);
    Read(j, "Condition", c.Condition);
    Read(j, "GroupId", c.GroupId);
}

void from_json(const nlohmann::json& j, CollectConfig& c) {
    Read(j, "IdGroup", c.IdGroup);
}

// A missing "itemType" stays -1, which keeps it distinct from item type 0.
void from_json(const nlohmann::json& j, Item& i) {
    Read(j, "itemType", i.itemType);
    Read(j, "itemCount", i.itemCount);
}

void from_json(const nlohmann::json& j, ShopConfig& c) {
    Read(j, "FreeCoinCount", c.FreeCoinCount);
    Read(j, "HideFreeCoin", c.HideFreeCoin);
}

// The slot is ignored: one flag answers for every slot.
bool ShopConfig::IsCoinItemHidden(int /*slot*/) const {
    return HideFreeCoin;
}

// A configured 250 gives 250; zero or a negative count gives 100. The slot plays no part.
int ShopConfig::GetCoinCount(int /*slot*/) const {
    return FreeCoinCount > 0 ? FreeCoinCount : 100;
}

// A separate type from the global LevelData, chosen by overload on the second argument. It has to
// stay in the global namespace, where nlohmann::json finds it by argument-dependent lookup.
void from_json(const nlohmann::json& j, ShipTotalConfigData::LevelData& d) {
    Read(j, "name", d.name);
    Read(j, "difficult", d.difficult);
    Read(j, "pieceInfo", d.pieceInfo);
    Read(j, "coin", d.coin);
    Read(j, "crystal", d.crystal);
    Read(j, "cupCount", d.cupCount);
    Read(j, "hasTip", d.hasTip);
    Read(j, "tipStr", d.tipStr);
}

void from_json(const nlohmann::json& j, ShipTotalConfigData& c) {
    Read(j, "TotalConfig", c.TotalConfig);
}

void from_json(const nlohmann::json& j, ShipRole& r) {
    Read(j, "color", r.color);
    Read(j, "isSecret", r.isSecret);
    Read(j, "isReserved", r.isReserved);
    Read(j, "isChained", r.isChained);
    Read(j, "curtainState", r.curtainState);
    Read(j, "bombTimer", r.bombTimer);
    Read(j, "isFrozen", r.isFrozen);
}

void from_json(const nlohmann::json& j, TileArray& t) {
    Read(j, "cellOrientation", t.cellOrientation);
    Read(j, "isTunnel", t.isTunnel);
    Read(j, "passengers", t.passengers);
    Read(j, "isDisabled", t.isDisabled);
}

// One board row; ShipLevelCfg::Cell picks the row by y and the entry by x.
void from_json(const nlohmann::json& j, TileMatrix& t) {
    Read(j, "tileArray", t.tileArray);
}

void from_json(const nlohmann::json& j, ShipConfig& s) {
    Read(j, "color", s.color);
    Read(j, "passengerCapacity", s.passengerCapacity);
    Read(j, "reservedCount", s.reservedCount);
    Read(j, "ShowCupFlag", s.ShowCupFlag);
}

// The two vectors differ from other fields: null gives a zero vector, not the default, and {"y":5}
// gives (0,5,0). If j is not an object, find returns end() and the "cameraFov" Read is what
// throws.
void from_json(const nlohmann::json& j, CameraPreset& c) {
    if (auto it = j.find("cameraPosition"); it != j.end())
        c.cameraPosition = ConfigJson::ReadVector3(*it);
    if (auto it = j.find("cameraRotation"); it != j.end())
        c.cameraRotation = ConfigJson::ReadVector3(*it);
    Read(j, "cameraFov", c.cameraFov);
}

// Fields are assigned in order, so a throw at "busConfigs" leaves tileMatrix already replaced.
// Decode into a fresh record when the old one must survive.
void from_json(const nlohmann::json& j, ShipLevelCfg& c) {
    Read(j, "id", c.id);
    Read(j, "gridX", c.gridX);
    Read(j, "gridY", c.gridY);
    Read(j, "tileMatrix", c.tileMatrix);
    Read(j, "busConfigs", c.busConfigs);
    Read(j, "cameraPreset", c.cameraPreset);
    Read(j, "levelTime", c.levelTime);
}

// Bounds come from the tiles actually loaded, not from gridX and gridY, and each row is measured
// by itself: in a row of 5, x = 4 is the last cell and x = 5 gives nullptr. The pointer refers
// into tileMatrix and dies when that is changed.
const TileArray* ShipLevelCfg::Cell(int x, int y) const {
    if (y < 0 || y >= static_cast<int>(tileMatrix.size())) return nullptr;
    const auto& row = tileMatrix[y].tileArray;
    if (x < 0 || x >= static_cast<int>(row.size())) return nullptr;
    return &row[x];
}

void from_json(const nlohmann::json& j, MonthGift& g) {
    Read(j, "DayCount", g.DayCount);
    Read(j, "GiftLevel", g.GiftLevel);
}

// Days are found by position, so a skipped entry would shift the later ones; a null inside the
// list throws, unlike a null field.
void from_json(const nlohmann::json& j, MonthConfig& m) {
    Read(j, "DayLevelIdx", m.DayLevelIdx);
}

// Decoding the list needs Item's default constructor, which its two-argument constructor would
// otherwise suppress.
void from_json(const nlohmann::json& j, BoxGift& b) {
    Read(j, "Items", b.Items);
}

// Lists are replaced whole, never merged: [] empties one, while a missing key keeps it.
void from_json(const nlohmann::json& j, DailyLevelConfig& c) {
    Read(j, "MonthGiftGroup", c.MonthGiftGroup);
    Read(j, "MonthConfigGroup", c.MonthConfigGroup);
    Read(j, "BoxGifts", c.BoxGifts);
}
