#pragma once
// ShipLevelWriter: a ship level record as the text of its level file, with every key the game
// reads (defaults written out only where a piece is present, so files stay small). Pure, any
// thread.
#include "config/ShipLevelCfg.h"

#include <string>

class ShipLevelWriter {
public:
    static std::string ToText(const ShipLevelCfg& level);
};
