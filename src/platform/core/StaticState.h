#pragma once
// StaticState: the one list of the game's process-wide state. Every static that outlives a frame
// joins it where it is defined, with the function that puts it back to a fresh launch:
//
//     const bool joined = StaticState::Join("ViewManager", &ViewManager::Reset);  // in the .cpp
//
// ResetAll() brings the whole process back to a fresh launch (every test fixture, a restart of
// the engine). ResetScene() forgets only what belongs to one scene (measures cached from its
// canvas); the engine calls it on every scene load. No other list of statics to reset exists.
// Joining happens during static initialisation; a state whose file is not linked in never joins,
// and is never used either. Main thread only.
#include <string>
#include <vector>

enum class StaticScope { Process, Scene };

class StaticState {
public:
    // Returns true, so that the call can initialise a namespace-scope constant.
    static bool Join(const char* name, void (*reset)(), StaticScope scope = StaticScope::Process);
    // Every entry, scene entries too, newest first.
    static void ResetAll();
    static void ResetScene();
    // The names that joined, in joining order (tests, diagnostics).
    static std::vector<std::string> Names();
};
