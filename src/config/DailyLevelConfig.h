#pragma once
// DailyLevelConfig: the ship-mode daily calendar ("Config/ShipDailyConfig"): gift thresholds
// per month length, the ship level of every day of each month, and the four progress boxes.
#include "config/Item.h"

#include <nlohmann/json.hpp>

#include <vector>

struct MonthGift {
    int DayCount = 0;            // 29, 30 or 31 (a 28-day February uses 29)
    std::vector<int> GiftLevel;  // days won that open box 0..3
};

struct MonthConfig {
    std::vector<int> DayLevelIdx;  // entry d - 1: ship level index of day d
};

struct BoxGift {
    std::vector<Item> Items;
};

struct DailyLevelConfig {
    std::vector<MonthGift> MonthGiftGroup;
    std::vector<MonthConfig> MonthConfigGroup;  // entry m - 1 is month m
    std::vector<BoxGift> BoxGifts;
};

void from_json(const nlohmann::json& j, MonthGift& g);
void from_json(const nlohmann::json& j, MonthConfig& m);
void from_json(const nlohmann::json& j, BoxGift& b);
void from_json(const nlohmann::json& j, DailyLevelConfig& c);
