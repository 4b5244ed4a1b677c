#pragma once
// ShipLevelText: small ship levels written as text rows for the checker's tests ("." floor,
// "#" wall, a digit a passenger of that colour; row 0 first), and the shipped ship levels.
// Test helper, main thread; no failure modes beyond an empty list when nothing is shipped.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace ShipLevelText {
// A level of those rows and ships (a JSON array of ship records), with a camera preset.
nlohmann::json Rows(const std::vector<std::string>& rows, const nlohmann::json& ships);
std::string ReadFile(const std::filesystem::path& path);
// The shipped ship level files, in name order.
std::vector<std::filesystem::path> Shipped();
}  // namespace ShipLevelText
