#pragma once
// ShopConfig: the shop's once-a-day free coin slot ("Config/Activity/ShopConfig").
// A count of 0 or less means the standard 100 coins. Plain value.
#include <nlohmann/json.hpp>

struct ShopConfig {
    int FreeCoinCount = 100;
    bool HideFreeCoin = false;

    // For the free slot (slot number 0 or less); other slots are not configured here.
    bool IsCoinItemHidden(int slot = 0) const;
    int GetCoinCount(int slot = 0) const;
};

void from_json(const nlohmann::json& j, ShopConfig& c);
