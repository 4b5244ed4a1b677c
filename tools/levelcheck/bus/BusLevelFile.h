#pragma once
// BusLevelFile: a main-mode level file read strictly for the checker, and written back for the
// generator. Where the game quietly falls back on a bad field, the checker wants to say which
// field is wrong, so every problem names its place ("Buses[3].Color: ...").
// Plain values and pure functions; any thread. Failures come back as text, never thrown.
#include <optional>
#include <string>
#include <vector>

struct BusFilePiece {
    std::vector<int> seatTypes;  // BusSeatType, one per bus held
    std::vector<int> colors;     // as written: 1..10
    std::string position;        // "x,z"
    std::string angles;          // "x,y,z,w"
    int tunnelType = 0;
};

struct BusLevelFile {
    std::vector<BusFilePiece> pieces;
    std::vector<int> passengers;  // as written: 1..10, head first
};

struct BusFileRead {
    std::optional<BusLevelFile> level;
    std::string error;  // "<field>: <problem>" when unreadable
};

// Parses the text of a level file; every field must have the type the game reads it as.
BusFileRead ReadBusLevelText(const std::string& text);
BusFileRead ReadBusLevelFile(const std::string& path);
// Whether the text looks like a main-mode level (an object with "Buses").
bool LooksLikeBusLevel(const std::string& path);
// The file's JSON text, laid out one piece a line.
std::string WriteBusLevel(const BusLevelFile& level);
