/*
 * Runs an engine frame by frame on a clock that moves only when stepped, starting from a fixed
 * local time and a fixed random seed. The other stepping calls all end in StepFrame, which
 * advances the clock before the engine runs its frame. Touch calls only queue input, so a step has
 * to follow before the engine can act on them.
 */
#include "platform/loop/HeadlessDriver.h"

#include "platform/storage/Prefs.h"

#include <chrono>
#include <cmath>

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(Options o) : options(std::move(o)) {
    if (options.freshPrefs) Prefs::UseMemory();
    auto manual = std::make_unique<ManualClock>();
    manual->SetLocal(2024, 3, 10, 15, 0, 0, 0);
    // The config takes ownership of the clock below, so this raw pointer is kept for advancing it
    // later.
    clock = manual.get();
    EngineConfig config;
    config.resourcesRoot = options.resourcesRoot;
    config.clock = std::move(manual);
    config.random = std::make_unique<DefaultRandom>(options.seed);
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    engine = std::make_unique<Engine>(std::move(config));
}

HeadlessDriver::~HeadlessDriver() { engine.reset(); }

void HeadlessDriver::StepFrame() {
    clock->Advance(options.frameSeconds);
    if (!frameObserver) {
        engine->Frame(options.frameSeconds);
        return;
    }
    // The load count is compared across the frame, so a load shows up even when the same scene is
    // loaded again.
    const long long loads = engine->SceneLoads();
    const auto start = std::chrono::steady_clock::now();
    engine->Frame(options.frameSeconds);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    frameObserver({took.count(), engine->SceneLoads() != loads});
}

void HeadlessDriver::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void HeadlessDriver::StepSeconds(double seconds) {
    // Part frames round up: at 1/60 s a frame, 0.51 s is 30.6 and gives 31 frames. The 1e-9 keeps
    // a quotient that rounding left a hair above 30 from costing a 31st.
    const int frames = static_cast<int>(std::ceil(seconds / options.frameSeconds - 1e-9));
    StepFrames(frames);
}

bool HeadlessDriver::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    double elapsed = 0;
    // Tested before each step and once more after the last, so a condition that already holds
    // steps nothing.
    while (!condition()) {
        if (elapsed >= maxSeconds) return false;
        StepFrame();
        elapsed += options.frameSeconds;
    }
    return true;
}

bool HeadlessDriver::LoadScene(const std::string& name) { return engine->LoadSceneNow(name); }

void HeadlessDriver::TouchBegin(glm::vec2 p, int finger) { engine->GetInput().QueueBegin(finger, p); }
void HeadlessDriver::TouchMove(glm::vec2 p, int finger) { engine->GetInput().QueueMove(finger, p); }
void HeadlessDriver::TouchEnd(glm::vec2 p, int finger) { engine->GetInput().QueueEnd(finger, p); }

void HeadlessDriver::Tap(glm::vec2 p) {
    TouchBegin(p);
    StepFrame();
    TouchEnd(p);
    StepFrame();
}
