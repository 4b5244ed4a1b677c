#pragma once
// HeadlessDriver: runs an engine with no window on a simulated clock, for tests, benchmarks and
// the level checker. Each frame advances the manual clock by the frame time, so dates and
// durations move together. Touches are scripted in screen pixels (origin bottom-left).
// The preference store is a fresh in-memory one unless the options keep the current one.
#include "platform/loop/Engine.h"

#include <functional>
#include <memory>
#include <string>

class HeadlessDriver {
public:
    struct Options {
        std::string resourcesRoot;  // empty: the build's resources folder
        int screenWidth = 768;
        int screenHeight = 1425;
        double frameSeconds = 1.0 / 60.0;
        unsigned seed = 12345;
        bool freshPrefs = true;
    };

    HeadlessDriver();
    explicit HeadlessDriver(Options options);
    ~HeadlessDriver();

    Engine& GetEngine() { return *engine; }
    ManualClock& Clock() { return *clock; }
    double FrameSeconds() const { return options.frameSeconds; }

    void StepFrame();
    void StepFrames(int count);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds; false if `maxSeconds` passed first.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    // Loads a scene at once; false when its file is missing or bad.
    bool LoadScene(const std::string& name);

    void TouchBegin(glm::vec2 position, int finger = 0);
    void TouchMove(glm::vec2 position, int finger = 0);
    void TouchEnd(glm::vec2 position, int finger = 0);
    // Press and release at one point, a frame apart, and step past the release.
    void Tap(glm::vec2 position);

    // Told after every stepped frame how long it took in real time and whether a scene load
    // ran at its end; null stops the reports.
    struct FrameReport {
        double realSeconds = 0;
        bool loadedScene = false;
    };
    void SetFrameObserver(std::function<void(const FrameReport&)> observer) {
        frameObserver = std::move(observer);
    }

private:
    Options options;
    std::function<void(const FrameReport&)> frameObserver;
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
};
