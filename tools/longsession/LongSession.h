#pragma once
// LongSession: one process playing level after level through the real scenes, headless or
// drawn, as a player would over a long evening: the start screen's settings and language page
// (a new language every level), the skin page, then a main-mode level played by BusBot to its
// finish screen, or lost (some fixture levels are beyond it) and given up from the fail
// screen, or a ship-mode day opened from the start screen's daily button and won with the
// level checker's taps through ShipBot, its win screen and crystal screens tapped through.
// Modes alternate. After each level, back on the start screen with nothing open over it, the
// session takes a sample (SessionProbe); every frame's real time is measured.
// Owns its engine and its resources folder; one at a time, main thread.
#include "SessionProbe.h"
#include "SessionRules.h"
#include "platform/loop/HeadlessDriver.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ResourcesRoot;

class LongSession {
public:
    struct Options {
        std::string mainLevelsConfig;  // folder with the main-mode levelconfig.json and Levels/
        double frameSeconds = 1.0 / 60.0;
        // Draws each frame once the engine ran it, inside the frame's timing, as the desktop
        // game's loop does; null plays headless.
        std::function<void(Engine&)> draw;
    };
    explicit LongSession(Options options);
    ~LongSession();
    LongSession(const LongSession&) = delete;
    LongSession& operator=(const LongSession&) = delete;

    // Plays one more level and samples; false (with Error() saying where) when the bot got
    // stuck or the game did something a player could not get past.
    bool PlayLevel();
    int LevelsPlayed() const { return played; }
    const std::vector<SessionSample>& Samples() const { return samples; }
    // Real time of every frame so far; the frames that loaded a scene apart, by the scene
    // they loaded.
    const FrameTimes& PlayFrames() const { return frames; }
    const std::map<std::string, FrameTimes>& SceneLoadFrames() const { return loadFrames; }
    const std::string& Error() const { return error; }
    struct Outcomes {
        int mainWon = 0, mainGivenUp = 0, shipWon = 0;
    };
    const Outcomes& LevelOutcomes() const { return outcomes; }
    // The slowest frames without a scene load, slowest first, with where they happened.
    struct SlowFrame {
        double seconds = 0;
        double engineSeconds = 0;  // of those, the engine's frame before the drawing
        int level = 0;             // the level being played
        std::string scene;
        std::string screen;  // as ScreenFrames names it
    };
    const std::vector<SlowFrame>& SlowestFrames() const { return slowest; }
    // Frames without a scene load by what was on screen: the scene and the views open on its
    // canvas, bottom first ("Start: StartView ShipStartView"), in the order first seen. Only
    // small tallies, made before the first level, so that keeping them does not show as
    // memory the game took; screens past kScreens count under "other screens".
    static constexpr size_t kScreens = 48;
    struct ScreenTimes {
        std::string screen;
        long long count = 0;
        double seconds = 0, slowest = 0;
    };
    std::vector<ScreenTimes> ScreenFrames() const;

private:
    bool PlayMainLevel();
    bool PlayShipDay();
    // From the fail screen back to the start screen, past the level the bot cannot win.
    bool GiveUp(int level);
    bool SwitchLanguage();
    bool VisitSkinPage();
    // Back on the start screen: waits out what a return brings (a picture revealed, cups
    // flying) and closes what opens over it (rewards, crystals, the ship menu).
    bool SettleOnStart();
    // Closes what opened over the level by itself (an offer, a new kind of passenger).
    bool CloseLevelOffers();
    bool Tap(const std::string& path);
    bool StepUntil(const std::function<bool()>& condition, double seconds, const std::string& what);
    bool Fail(const std::string& what);
    void Timed(const HeadlessDriver::FrameReport& report);

    Options options;
    std::unique_ptr<ResourcesRoot> root;
    std::unique_ptr<HeadlessDriver> driver;
    std::vector<SessionSample> samples;
    FrameTimes frames;
    std::map<std::string, FrameTimes> loadFrames;
    std::vector<ScreenTimes> screens;  // kScreens + 1 made up front, the first screensUsed named
    size_t screensUsed = 0;
    std::vector<SlowFrame> slowest;
    std::string error;
    int played = 0;
    Outcomes outcomes;
};
