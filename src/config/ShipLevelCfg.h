#pragma once
// ShipLevelCfg: one ship-mode level file ("Config/ShipLevel/<name>"): the grid of cells (row 0
// is the exit row next to the pier), the ships in arrival order and the camera placement.
// Colours are colour indexes 0..9 as stored (no offset); -1 matches nothing. Plain value.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <vector>

struct ShipRole {
    int color = -1;
    bool isSecret = false;
    bool isReserved = false;
    bool isChained = false;
    int curtainState = 0;  // 0 none, 1 closed at start, 2 open at start
    int bombTimer = 0;     // 0 none, 1..9 moves after lighting
    bool isFrozen = false;
};

struct TileArray {
    int cellOrientation = 0;  // TunnelOrientation of a tunnel's out cell
    bool isTunnel = false;
    std::vector<ShipRole> passengers;  // a plain cell: 0 or 1; a tunnel: the queue, first out
    bool isDisabled = false;
};

struct TileMatrix {
    std::vector<TileArray> tileArray;  // entry x is cell (x, y)
};

struct ShipConfig {
    int color = -1;
    int passengerCapacity = 0;
    int reservedCount = 0;
    bool ShowCupFlag = false;
};

struct CameraPreset {
    glm::vec3 cameraPosition{0};
    glm::vec3 cameraRotation{0};  // Euler degrees
    float cameraFov = 0;
};

struct ShipLevelCfg {
    int id = 0;
    int gridX = 0;
    int gridY = 0;
    std::vector<TileMatrix> tileMatrix;  // entry y is row y
    std::vector<ShipConfig> busConfigs;
    CameraPreset cameraPreset;
    int levelTime = 0;

    // Cell (x, y), or null outside the grid as the file gives it.
    const TileArray* Cell(int x, int y) const;
};

void from_json(const nlohmann::json& j, ShipRole& r);
void from_json(const nlohmann::json& j, TileArray& t);
void from_json(const nlohmann::json& j, TileMatrix& t);
void from_json(const nlohmann::json& j, ShipConfig& s);
void from_json(const nlohmann::json& j, CameraPreset& c);
void from_json(const nlohmann::json& j, ShipLevelCfg& c);
