#pragma once
// SoakRun: the soak's parent. Starts the development game server and the child game on one
// data folder, kills the child with SIGKILL at chosen moments (inside a profile write the child
// announced, while an upload is in flight, or after a random time), and after every kill opens
// the profile and holds it to the journal. Each restart's profile must equal what the kill
// left, and the first upload delivered after a restart must carry it to the server.
#include <cstdint>
#include <string>
#include <vector>

struct SoakOptions {
    int kills = 200;
    uint32_t seed = 1;
    // Where the data folder, journal, server files and logs go; empty: a new temporary folder,
    // removed at the end unless something was lost.
    std::string workDir;
    // The coins the profile starts with, so the bot can buy.
    int startCoins = 30000;
};

struct SoakSummary {
    int kills = 0;
    int midWrite = 0;
    int midUpload = 0;
    int random = 0;
    int restarts = 0;
    long valuesChecked = 0;
    int lost = 0;        // checks where a committed value was missing or half written
    int corrupted = 0;   // profiles that did not open cleanly
    int cloudChecks = 0;
    int cloudMismatches = 0;
    int untracked = 0;   // profile changes the game made outside the bot's actions
    int unexpected = 0;  // actions that left something other than their outcomes
    int landedIntent = 0;  // kills after which an announced action's outcome was found
    std::vector<std::string> notes;

    bool Clean() const { return lost == 0 && corrupted == 0 && cloudMismatches == 0 && unexpected == 0; }
    std::string Text(double wallSeconds) const;
};

// The child's own command line is this program's with --child; `self` is its path.
SoakSummary RunSoak(const SoakOptions& options, const std::string& self);
