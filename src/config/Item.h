#pragma once
// Item: a grant of itemCount of one ItemType (shop slots, ship-mode box gifts). Plain value.
#include <nlohmann/json.hpp>

struct Item {
    int itemType = -1;  // ItemType value
    int itemCount = 0;

    Item() = default;
    Item(int type, int count) : itemType(type), itemCount(count) {}
};

void from_json(const nlohmann::json& j, Item& i);
