#pragma once
// SoakChild: the game as the soak runs it: the real scenes headless on the null backends, the
// real file-backed profile in the data folder, the real online client signed in to the game
// server that the resources' online settings name, the engine clock on real time (the server
// checks request times). A bot plays main levels (won, sometimes given up), buys boosters and
// skins, wears skins and changes settings, each action bracketed in the journal; the parent
// kills the process whenever it likes, so nothing here ever ends on its own.
#include <cstdint>
#include <string>

struct SoakChildOptions {
    std::string dataDir;
    std::string resourcesDir;
    std::string journalFile;
    int signalFd = -1;
    uint32_t seed = 1;
};

// Returns only on a failure to come up or to find the screens (non-zero).
int RunSoakChild(const SoakChildOptions& options);
