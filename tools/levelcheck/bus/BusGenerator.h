#pragma once
// BusGenerator: makes a main-mode level from a seed. Pieces are laid on a grid in the board
// frame that the camera shows whole; a play-out of the board alone (no queue) fixes an order in
// which every bus can leave, and the queue is then written along that order, a few buses'
// passengers mixed at a time (more with difficulty). Special pieces come in with the level's
// place in the set: tunnels first, then keys and cages, then sliders. Only a level the checker
// proves winnable, and whose win the real game confirms, is returned.
// Pure apart from the confirmation replay (which runs the game headless on the main thread).
// The same request gives the same text.
#include "LevelMode.h"

#include <optional>
#include <string>

std::optional<std::string> GenerateBusLevel(const GenerateRequest& request);
// How hard level `index` of a set of `count` should be (1..10): rising over the first two
// thirds, hard in the later half that the game repeats, with an easy level now and then.
int BusDifficultyAt(int index, int count);
// The level index entry of a generated level: rewards, cups and background by difficulty.
std::string BusIndexEntry(const GenerateRequest& request, const std::string& name);
