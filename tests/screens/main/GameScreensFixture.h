#pragma once
// GameScreensFixture: a fresh engine on the shipped resources with the hand-made bus levels of
// tests/fixtures/bus in place of the shipped ones, the real "Game" scene and its real screens,
// a recorder of the analytics and of the cloud-save notices, and helpers that play as a player
// does: taps on buses through the main camera, taps on the interface by path.
#include "progress/CloudSaveNotices.h"
#include "support/EngineFixture.h"
#include "support/RecordingJournal.h"

#include <functional>
#include <string>
#include <vector>

class BusEx;
class GameLogic;

struct RecordingCloudSaves : ICloudSaveNotices {
    std::vector<std::string> now;
    void SaveCloudSaveNow(const std::string& reason) override { now.push_back(reason); }
    int Count(const std::string& reason) const;
};

// Fixture level indexes (tests/fixtures/bus/Config/levelconfig.json).
enum ScreenFixtureLevel {
    kTutorialLevel = 0,
    kRowLevel = 1,
    kPairsLevel = 2,
    kDownLevel = 6,
    kBenchLevel = 7
};

class GameScreensFixture : public EngineFixture {
protected:
    GameScreensFixture();
    // On a screen of that size.
    GameScreensFixture(int screenWidth, int screenHeight);

    // Stores the level, loads "Game" with the colour shuffle off, and steps until the queue
    // stands in place.
    GameLogic& StartLevel(int levelIndex);
    GameLogic& Logic();
    BusEx* Bus(int piece);
    void TapBus(int piece);
    // Taps the bus and steps until it stands in its slot.
    bool SendBus(int piece);
    // Plays through a BusBot until `done` holds; false when the time runs out.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds = 300);
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20) {
        return Driver().StepUntil(condition, maxSeconds);
    }
    bool Tap(const std::string& path);
    // What the interface element at `path` shows ("" when missing).
    static std::string TextAt(const std::string& path);
    static bool ShownAt(const std::string& path);
    int Events(const std::string& line) const;

    RecordingJournal journal;
    Zintra::EventJournal::Installation recording{&journal};
    RecordingCloudSaves cloud;
    CloudSaveNotices::Installation cloudInstalled{&cloud};
};
