#pragma once
// ShipLevelReader: reads one ship level file for the checker, stricter than the game: besides
// the JSON and the field types it rejects what the game would play wrongly or not at all
// (unknown pieces, a tunnel without a usable out cell, two passengers on one plain cell, ships
// with no seats or more than three, colours whose passengers do not fill their ships' seats).
// Any thread. Never throws: a problem comes back as one "<field>: <problem>" text, the field
// written as a path ("tileMatrix[2].tileArray[0].passengers[1].color").
#include "config/ShipLevelCfg.h"

#include <string>

struct ShipLevelRead {
    bool ok = false;
    ShipLevelCfg level;
    std::string error;  // "<field>: <problem>" when not ok
};

class ShipLevelReader {
public:
    static ShipLevelRead FromText(const std::string& text);
    static ShipLevelRead FromFile(const std::string& path);
    // Whether the text looks like a ship level at all (an object with "tileMatrix").
    static bool LooksLikeShipLevel(const std::string& text);
};
