#pragma once
// LevelMode: what the level checker and the level generator need of one game mode (the bus
// board, the ship grid). Each mode lives in its own folder (bus/, ship/) and adds itself to the
// list with one `LevelModeRegistration` at namespace scope; the command-line programs only walk
// the list, so neither mode knows the other.
// Main thread. Every function reports bad input through its result, never by throwing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CheckOptions {
    bool boosters = false;  // allow the mode's boosters in the search
};

// How hard a level plays, for the difficulty table.
struct DifficultyProfile {
    int pieces = 0;  // buses (main) or passengers (ship)
    int colours = 0;
    int specials = 0;            // special pieces of any kind
    double losingFirstTaps = 0;  // share of the possible first taps after which no win exists
    int winningFirstTaps = 0;    // first taps after which a win still exists
};

struct LevelReport {
    std::string file;
    bool readable = false;
    std::string error;  // unreadable: "<field>: <problem>"; unwinnable: why
    bool winnable = false;
    bool confirmed = false;         // the winning taps were replayed through the real scene
    std::vector<std::string> taps;  // the shortest winning tap sequence found, in the mode's words
    DifficultyProfile profile;
    double seconds = 0;  // time the decision took
};

struct PlayReport {
    enum class Outcome { Won, Lost, Playing, Unreadable } outcome = Outcome::Unreadable;
    std::string reason;      // why it was lost, or what could not be read or tapped
    std::string finalState;  // a short text picture of the board at the end
};

struct GenerateRequest {
    std::uint32_t seed = 1;
    int index = 0;       // the level's place in the set; drives which special pieces appear
    int difficulty = 1;  // 1 (easy) .. 10 (hard)
};

struct LevelMode {
    std::string name;  // "main" or "ship"
    // Whether `file` is a level of this mode (a quick look at its fields).
    std::function<bool(const std::string& file)> recognises;
    std::function<LevelReport(const std::string& file, const CheckOptions&)> check;
    // Taps in the mode's words: "bus3,bus0" (main) or "2:1,0:3" (ship).
    std::function<PlayReport(const std::string& file, const std::string& taps)> play;
    // The level file's text, or nothing when no winnable level came out of the request.
    std::function<std::optional<std::string>(const GenerateRequest&)> generate;
    // Optional. The difficulty (1..10) of level `index` in a set of `count`; unset: rising
    // evenly from 1 to 10.
    std::function<int(int index, int count)> difficultyAt;
    // Optional. The level index entry of a generated level named `name`, as the text of a JSON
    // object; unset: {"name": name}.
    std::function<std::string(const GenerateRequest&, const std::string& name)> indexEntry;
};

const std::vector<LevelMode>& LevelModes();

struct LevelModeRegistration {
    explicit LevelModeRegistration(LevelMode mode);
};
