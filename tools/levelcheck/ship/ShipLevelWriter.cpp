/*
 * Builds the JSON tree of a level from the inside out, passengers into cells, cells into rows,
 * then ships and camera, and prints it. Optional fields are left out at their default, which
 * ShipLevelReader fills in again.
 */
#include "ship/ShipLevelWriter.h"

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// A frozen passenger of colour 3 becomes just {"color": 3, "isFrozen": true}.
json RoleJson(const ShipRole& r) {
    json j{{"color", r.color}};
    if (r.isSecret) j["isSecret"] = true;
    if (r.isReserved) j["isReserved"] = true;
    if (r.isChained) j["isChained"] = true;
    if (r.curtainState) j["curtainState"] = r.curtainState;
    if (r.bombTimer) j["bombTimer"] = r.bombTimer;
    if (r.isFrozen) j["isFrozen"] = true;
    return j;
}

json Vector(const glm::vec3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
}  // namespace

std::string ShipLevelWriter::ToText(const ShipLevelCfg& c) {
    json rows = json::array();
    for (const TileMatrix& row : c.tileMatrix) {
        json cells = json::array();
        for (const TileArray& t : row.tileArray) {
            // An empty cell is still written, as {}, because a cell's place in the list is its x.
            json cell = json::object();
            if (t.isDisabled) cell["isDisabled"] = true;
            // The orientation matters only for a tunnel, so on other cells it is dropped and reads
            // back as 0.
            if (t.isTunnel) {
                cell["isTunnel"] = true;
                cell["cellOrientation"] = t.cellOrientation;
            }
            if (!t.passengers.empty()) {
                json list = json::array();
                for (const ShipRole& r : t.passengers) list.push_back(RoleJson(r));
                cell["passengers"] = list;
            }
            cells.push_back(cell);
        }
        rows.push_back({{"tileArray", cells}});
    }
    json ships = json::array();
    for (const ShipConfig& s : c.busConfigs) {
        json ship{{"color", s.color}, {"passengerCapacity", s.passengerCapacity}};
        if (s.reservedCount) ship["reservedCount"] = s.reservedCount;
        if (s.ShowCupFlag) ship["ShowCupFlag"] = true;
        ships.push_back(ship);
    }
    // gridX and gridY are copied, not counted from the rows; the reader refuses the file if the
    // caller let them differ.
    const json level{{"id", c.id},
                     {"gridX", c.gridX},
                     {"gridY", c.gridY},
                     {"tileMatrix", rows},
                     {"busConfigs", ships},
                     {"cameraPreset",
                      {{"cameraPosition", Vector(c.cameraPreset.cameraPosition)},
                       {"cameraRotation", Vector(c.cameraPreset.cameraRotation)},
                       {"cameraFov", c.cameraPreset.cameraFov}}}};
    // Indents by one space. The library keeps object keys sorted, so the same record gives the
    // same text.
    return level.dump(1) + "\n";
}
