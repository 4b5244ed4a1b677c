#pragma once
// SoakJournal: the side record of what the profile is expected to hold, one JSON object a line,
// appended and flushed to the disk before the call returns, so a line that was written survives
// the kill that follows it. The child game writes "start" (the profile as the game came up),
// "intent" (an action about to change the profile, with every whole outcome it may leave) and
// "done" (the profile once the action returned); the soak's parent writes "verified" (the profile
// it found after a kill). A line torn by a kill does not parse and is skipped when read.
#include "SoakFacts.h"

#include <string>
#include <vector>

struct SoakEntry {
    enum class Kind { Start, Intent, Done, Verified };
    Kind kind = Kind::Start;
    std::string what;                // an intent's action
    std::vector<SoakFacts> outcomes;  // an intent's outcomes; the other kinds hold one state
};

class SoakJournal {
public:
    explicit SoakJournal(std::string file) : file(std::move(file)) {}
    // False when the line could not be written and flushed.
    bool Append(const SoakEntry& entry) const;
    std::vector<SoakEntry> ReadAll() const;
    const std::string& File() const { return file; }

    static std::string Line(const SoakEntry& entry);
    // Nullopt for a line that is torn or not an entry.
    static std::optional<SoakEntry> Parse(const std::string& line);

private:
    std::string file;
};
