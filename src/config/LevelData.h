#pragma once
// LevelData: one entry of the main-mode level index, and (with itemType/itemCount/conditionNum)
// one stage of the weekly collection activity: both files share the record. Plain value.
#include <nlohmann/json.hpp>

#include <string>

struct LevelData {
    std::string name;       // level file name inside the level folder
    std::string difficult;  // difficulty tag appended to sprite-name prefixes
    std::string pieceInfo;  // ":"-separated; the first field is a ship-mode role-type number
    int coin = 20;
    int crystal = 0;
    int cupCount = 2;
    int SceneBgId = 0;
    // Collection-activity stage fields.
    int itemType = 0;
    int itemCount = 0;
    int conditionNum = 0;
};

void from_json(const nlohmann::json& j, LevelData& d);
