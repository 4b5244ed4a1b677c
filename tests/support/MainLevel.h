#pragma once
// MainLevel: how the tests of the main board and of its screens start a level: the shipped
// resources with the hand-made levels of tests/fixtures/bus in place of the shipped ones, and
// a start that stores the level, loads "Game" and steps until the queue stands in place.
// Main thread; the driver outlives the level.
#include <string>

class GameLogic;
class HeadlessDriver;

// The resources root with the fixture levels (made once per process).
const std::string& MainLevelsResourcesRoot();
// Stores `levelIndex`, loads "Game" with the colour shuffle as asked, and steps until the
// queue has walked in. Null (and a failed expectation) when the scene did not load.
GameLogic* StartMainLevel(HeadlessDriver& driver, int levelIndex, bool randomColors);
