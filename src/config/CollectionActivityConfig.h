#pragma once
// CollectionActivityConfig: the stages of the weekly collection activity, in order
// ("Config/Activity/CollectionAct"): each pays itemCount of itemType after conditionNum cups.
#include "config/LevelData.h"

#include <vector>

struct CollectionActivityConfig {
    std::vector<LevelData> TotalConfig;
};

void from_json(const nlohmann::json& j, CollectionActivityConfig& c);
