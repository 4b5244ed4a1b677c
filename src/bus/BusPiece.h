#pragma once
// BusPiece: one board piece of a level, as the board builds it: kind, seat types and colours
// (colour index, 0..9) of the bus or of the buses it holds, its number in the level file and its
// place in the board frame. Filled from the configuration layer's level record by BusServices;
// a plain value.
#include "common/GameEnums.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

struct BusPiece {
    SceneTunnelType tunnelType = SceneTunnelType::NormalBus;
    std::vector<int> seatTypes;  // BusSeatType values
    std::vector<int> colors;     // colour indexes (file value - 1)
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    bool ShowCupFlag = false;
    // The piece's index in the file's "Buses" (names "bus<n>", "tunnel<n>"); -1 for a bus held
    // by a tunnel or slider.
    int number = -1;

    bool IsTunnel() const { return tunnelType == SceneTunnelType::Tunnel; }
    bool IsSlider() const { return tunnelType == SceneTunnelType::Slider; }
    bool IsBus() const { return !IsTunnel() && !IsSlider(); }
    int TypeValue() const { return static_cast<int>(tunnelType); }
};

// The level as the board needs it.
struct BusLevel {
    std::vector<BusPiece> pieces;
    std::vector<int> passengers;  // colour indexes, head first
    int cupCount = 2;
    int sceneBgId = 0;
    // "<folder>/<file>", for error lines.
    std::string name;
};
