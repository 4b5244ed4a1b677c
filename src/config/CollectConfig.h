#pragma once
// CollectConfig: a picture-collection table ("Config/collect" for the main mode,
// "Config/shipcollect" for the ship mode): pieces in the order they are earned, each needing
// Condition points of progress. Plain value.
#include <nlohmann/json.hpp>

#include <vector>

struct IdConfig {
    int Id = 0;         // picture number
    int Condition = 0;  // progress needed to complete the piece
    int GroupId = 0;    // the set the piece belongs to
};

struct CollectConfig {
    std::vector<IdConfig> IdGroup;
};

void from_json(const nlohmann::json& j, IdConfig& c);
void from_json(const nlohmann::json& j, CollectConfig& c);
