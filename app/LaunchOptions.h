#pragma once
// Command line of the desktop executable. These options configure the desktop host (where the
// profile lives, the window, automated runs); the game itself has no options.
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    std::string dataDir;       // profile and session storage; empty: the user's data folder
    std::string resourcesDir;  // empty: the resources the build was made with
    int windowWidth = 432;
    int windowHeight = 800;
    std::string scene;       // empty: the boot scene
    std::string screenshot;  // write frame `afterFrames` to this PNG, then exit
    int afterFrames = 60;
    int frames = -1;  // run this many frames, then exit; -1: until the window closes
    int fps = 60;     // frame-rate cap; 0: none (as fast as the display lets it)
    std::string logFile;
    std::string eventsFile;         // append every analytics event as a JSON line; empty: none
    std::vector<int> escapeFrames;  // frames before which Escape is pressed (scripted runs)
    int cycleLanguages = 0;  // every this many frames, switch to the next language; 0: never
    bool help = false;
};

// Parses argv; nullopt with `error` set when an option is unknown or its value is bad.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error);
const char* LaunchUsage();
