#pragma once
// ShipTotalConfigData: the ship-mode level index ("Config/shiplevelconfig"); entry i is ship
// level index i (the calendar's LevelCfgIdx). Plain value.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ShipTotalConfigData {
    struct LevelData {
        std::string name;  // file under "Config/ShipLevel/"
        std::string difficult;
        std::string pieceInfo;
        int coin = 20;
        int crystal = 0;
        int cupCount = 2;
        bool hasTip = false;
        std::string tipStr;
    };
    std::vector<LevelData> TotalConfig;
};

void from_json(const nlohmann::json& j, ShipTotalConfigData::LevelData& d);
void from_json(const nlohmann::json& j, ShipTotalConfigData& c);
