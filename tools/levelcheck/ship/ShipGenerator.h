#pragma once
// ShipGenerator: makes ship levels from a seed, a place in the level set and a difficulty.
// The board is peeled from the pier row inward (the order in which passengers can first walk
// out), the ships' colours are laid along that order and stirred more with difficulty, and the
// special pieces come in one kind at a time as the set goes on: secret colours, curtains,
// chains, ice, bombs, tunnels, reserved seats. Only levels the solver proves winnable come out.
// Same request, same text. Any thread. No winnable level within the attempts gives nothing.
#include "LevelMode.h"

#include <optional>
#include <string>

class ShipGenerator {
public:
    static std::optional<std::string> Generate(const GenerateRequest& request);
    // The place in the set from which each kind of special piece may appear.
    static constexpr int kSecretFrom = 4;
    static constexpr int kCurtainFrom = 8;
    static constexpr int kChainFrom = 13;
    static constexpr int kIceFrom = 18;
    static constexpr int kBombFrom = 24;
    static constexpr int kTunnelFrom = 30;
    static constexpr int kReservedFrom = 36;
};
