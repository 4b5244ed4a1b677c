#pragma once
// TotalConfigData: the main-mode level index ("Config/levelconfig"); entry i is level index i.
#include "config/LevelData.h"

#include <vector>

struct TotalConfigData {
    std::vector<LevelData> TotalConfig;
};

void from_json(const nlohmann::json& j, TotalConfigData& c);
