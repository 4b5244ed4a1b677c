#pragma once
// SoakFacts: the part of the player profile the soak holds the game to: the level, coins and
// boosters, the bus skins owned and the one in use, and the settings the cloud record carries.
// Read from the live profile, from a cloud record, or from a journal line; compared whole.
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

struct SoakFacts {
    int level = 0;
    int coins = 0;
    std::array<int, 3> boosters{};  // the three booster kinds (ItemType 0..2)
    std::array<int, 6> skins{};     // 1 = owned
    int skinInUse = 0;
    bool sound = true;
    bool music = true;
    bool vibration = true;
    int language = 0;

    bool operator==(const SoakFacts&) const = default;

    nlohmann::json ToJson() const;
    // Nullopt when a member is missing or of the wrong type.
    static std::optional<SoakFacts> FromJson(const nlohmann::json& j);
    // The values the profile in use holds now (through the game's own getters).
    static SoakFacts FromProfile();
    // The values a cloud record's text carries; nullopt when it is not a record.
    static std::optional<SoakFacts> FromCloudRecord(const std::string& text);

    // "coins 120 -> 90, skin 4 0 -> 1"; empty when equal.
    static std::string Difference(const SoakFacts& expected, const SoakFacts& actual);
    // Every value compared, one count per member of the arrays.
    static constexpr int ValueCount() { return 1 + 1 + 3 + 6 + 1 + 4; }
};
