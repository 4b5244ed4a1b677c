#pragma once
// BusConfig: one piece of a main-mode board as the level file writes it (a bus, a tunnel or a
// slider with the buses it holds, a key bus or a caged bus). Colours are stored as colour index
// + 1. Position and rotation are kept as the file's texts and parsed on demand; a text of the
// wrong shape gives the zero vector / zero quaternion, as the files have always been read.
// Plain value; any thread that owns it.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

struct BusConfig {
    std::vector<int> SeatType;  // BusSeatType per bus (one entry, or one per held bus)
    std::vector<int> Color;     // 1..10, parallel to SeatType
    std::string Position;       // "x,z" or "x,y,z" (y unused)
    std::string Angles;         // "x,y,z,w"
    int TunnelType = 0;         // SceneTunnelType
    // Set at level start, never read from or written to the file.
    bool ShowCupFlag = false;

    glm::vec3 BusPos() const;
    glm::quat BusRotation() const;
    // Replaces the parsed value from then on.
    void SetBusPos(const glm::vec3& value) { busPos = value; }
    void SetBusRotation(const glm::quat& value) { busRotation = value; }

    // (x, 0, z) from 2 or 3 comma-separated numbers; anything else (0, 0, 0).
    static glm::vec3 ParsePosition(const std::string& text);
    // (x, y, z, w) from exactly 4 numbers; anything else the quaternion (0, 0, 0, 0).
    static glm::quat ParseAngles(const std::string& text);

private:
    std::optional<glm::vec3> busPos;
    std::optional<glm::quat> busRotation;
};

void from_json(const nlohmann::json& j, BusConfig& c);
