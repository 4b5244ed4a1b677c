#pragma once
// LevelCfg: one main-mode level file ("Config/Levels/<folder>/<name>"): the board pieces in
// creation order (the index is the piece's number) and the passenger line, front first, as
// colour index + 1. Plain value.
#include "config/BusConfig.h"

#include <nlohmann/json.hpp>

#include <vector>

struct LevelCfg {
    std::vector<BusConfig> Buses;
    std::vector<int> OriginList;
};

void from_json(const nlohmann::json& j, LevelCfg& c);
