#pragma once
// BusPlayFixture: a fresh engine whose resources are the shipped ones with the hand-made bus
// levels of tests/fixtures/bus in place of the level index, a recorder in place of the
// screens, and helpers that play the "Game" scene the way a player does: taps on a bus through
// the main camera, and steps until something holds.
#include "bus/GameScreens.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class BusEx;
class GameLogic;
class PassengerEx;
class WaitPosEx;

// Counts what the board asked of the screens.
class RecordingScreens : public IGameScreens {
public:
    void OpenGameSceneView() override { ++gameViews; }
    void FlushIconProg() override { ++iconFlushes; }
    void SetItemCount() override { ++itemCounts; }
    void ShowVipItemBtnAnim(const std::string& trigger) override { vipTriggers.push_back(trigger); }
    void HideDirBoardTip() override { ++dirBoardTipsHidden; }
    void OpenFinishView() override { ++finishViews; }
    void OpenFailView() override { ++failViews; }
    void FloatingText(const std::string& key) override { messages.push_back(key); }
    int Count(const std::string& key) const;

    int gameViews = 0, iconFlushes = 0, itemCounts = 0, finishViews = 0, failViews = 0;
    std::vector<std::string> messages;
    std::vector<std::string> vipTriggers;
    int dirBoardTipsHidden = 0;
};

// Fixture level indexes (tests/fixtures/bus/Config/levelconfig.json).
enum FixtureLevel {
    kTutorial = 0,
    kRow = 1,
    kPairs = 2,
    kAlternate = 3,
    kLeftover = 4,
    kCrowd = 5,
    kDown = 6,
    kBench = 7,
    kLift = 8,
    kReorder = 9,
    kForty = 10,
    kTunnel = 11,
    kCages = 12,
    kKeys = 13,
    kSlider = 14,
    kSpecial = 15,
    kBadPieces = 16,
    kUnplayable = 17,
    kTooFew = 18,
    kTooMany = 19
};

// The resources root used by bus tests and benchmarks (built once per process).
const std::string& BusFixtureResourcesRoot();

class BusPlayFixture : public EngineFixture {
protected:
    BusPlayFixture();

    // Stores the level, loads "Game" with the colour shuffle switched off (unless asked) and
    // steps until the queue has walked into place.
    GameLogic& StartLevel(int levelIndex, bool randomColors = false);
    GameLogic& Logic();
    BusEx* Bus(int piece);
    WaitPosEx* Slot(int index);
    PassengerEx* Passenger(int queueIndex);
    // The screen point of a world position seen through the main camera.
    glm::vec2 ScreenPointOf(const glm::vec3& world);
    // Taps the bus where the player sees it.
    void TapBus(int piece);
    void TapObject(GameObject& object);
    // Puts the bus in `slot` as if it had driven there (assignment, then arrival).
    void ParkBus(int piece, int slot);
    // Steps until the bus stands in its slot.
    bool WaitArrived(int piece, double maxSeconds = 10);
    // A board object by path under "BusParent" ("tunnel0", "tunnel0/LeftCount/0").
    static GameObject* Piece(const std::string& name);
    // A bus of the try by name ("bus3", "tunnel0_bus1", "slider0_bus2"), wherever it stands.
    static BusEx* BusNamed(const std::string& name);
    // Plays on through taps (a BusBot) until the finish or fail screen is asked for; true on a
    // win.
    bool PlayToEnd(double maxSeconds = 300);
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20) {
        return Driver().StepUntil(condition, maxSeconds);
    }
    double Now() const;

    // What the player sees.
    // Buses standing on the board or at the pier (objects "BusParent/bus<n>" still alive).
    int BusesInScene() const;
    // The passengers-left digits as shown, hundreds first ("125"); hidden digits left out.
    static std::string DigitPictures();
    // The tutorial pointer, or null when none is shown.
    static GameObject* Pointer();
    // The colour the bus's body is drawn in.
    static glm::vec4 BodyColor(BusEx& bus);
    // Whether the bus shows its cup marker.
    bool CupShown(int piece);

    RecordingScreens screens;
    GameScreens::Installation screensInstalled{&screens};
};
