#pragma once
// ShipTapList: ship-mode taps in the words QA and bug reports use: "x:y" cells, comma
// separated ("2:1,0:3"). Pure, any thread; a malformed entry is reported by its position.
#include <optional>
#include <string>
#include <vector>

struct ShipTap {
    int x = 0;
    int y = 0;
};

struct ShipTapParse {
    std::vector<ShipTap> taps;
    std::string error;  // empty when every entry was read
};

ShipTapParse ParseShipTaps(const std::string& text);
std::string FormatShipTap(const ShipTap& tap);
