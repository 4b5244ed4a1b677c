#pragma once
// BusReplay: plays a main-mode level file through the real "Game" scene, headless, tapping the
// named buses where the player sees them. Before each tap it waits for the moments the model
// assumes (BusModel): every bus that was sent stands in its slot, the passengers have boarded,
// full buses have left, tunnels have released, no bus is driving or backing up; a caged target
// waits for its cage to open, a riding slider bus until the tap would land on it.
// Each replay builds its own engine on a temporary resources folder (the shipped resources with
// the level as the only entry of the level index) and ends it before returning.
// Main thread only; it resets the process-wide game state. Failures come back in the report.
#include <string>
#include <vector>

struct BusReplayReport {
    enum class Outcome { Won, Lost, Playing, Failed } outcome = Outcome::Failed;
    std::string reason;   // what went wrong when Failed; for Lost, what the board showed
    std::string picture;  // the board in the model's words (BusModel::Picture)
    int tapsMade = 0;
    std::string missing;  // the first tap whose bus never appeared
};

// `openSlots`: the slots that open for coins or keep-playing are opened first.
BusReplayReport ReplayBusLevel(const std::string& levelFile, const std::vector<std::string>& taps,
                               bool openSlots);
