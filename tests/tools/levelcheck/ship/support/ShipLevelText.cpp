/*
 * Builds ship levels as JSON in memory and fetches level files from disk. The built level isn't
 * checked here, so a test can edit it or dump it to text first. The paths from the directory
 * listing can be passed to the file reader, and no state is kept between calls.
 */
#include "tools/levelcheck/ship/support/ShipLevelText.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

nlohmann::json ShipLevelText::Rows(const std::vector<std::string>& rows,
                                   const nlohmann::json& ships) {
    nlohmann::json matrix = nlohmann::json::array();
    for (const std::string& r : rows) {
        nlohmann::json cells = nlohmann::json::array();
        for (char ch : r) {
            nlohmann::json c = nlohmann::json::object();
            if (ch == '#') c["isDisabled"] = true;
            // '3' gives a list of one object, [{"color":3}]; '.' leaves the cell empty.
            if (ch >= '0' && ch <= '9') c["passengers"] = {{{"color", ch - '0'}}};
            cells.push_back(c);
        }
        matrix.push_back({{"tileArray", cells}});
    }
    // The width comes from the first row alone, so rows should be equally long.
    return {{"gridX", rows.empty() ? 0 : rows[0].size()},
            {"gridY", rows.size()},
            {"tileMatrix", matrix},
            {"busConfigs", ships},
            {"cameraPreset",
             {{"cameraPosition", {{"x", 0}, {"y", 20}, {"z", -14}}},
              {"cameraRotation", {{"x", 52}, {"y", 0}, {"z", 0}}},
              {"cameraFov", 45}}}};
}

std::string ShipLevelText::ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> ShipLevelText::Shipped() {
    std::vector<fs::path> files;
    const fs::path dir = fs::path(BUSPIER_RESOURCES_DIR) / "Config/ShipLevel";
    std::error_code ec;
    // With an error code, a missing directory yields no entries instead of throwing.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
