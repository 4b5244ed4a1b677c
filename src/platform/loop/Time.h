#pragma once
// Time: frame and fixed-step timing of the running engine (static face over Engine's state).
// Game time is scaled by TimeScale; real time is not. Inside FixedUpdate, DeltaTime is the
// fixed step.
struct TimeState {
    static constexpr double kFixedDeltaTime = 0.02;
    // A frame longer than this (a stalled window) is cut short so nothing teleports.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    double time = 0;          // scaled seconds since the engine started
    double unscaledTime = 0;  // real seconds since the engine started
    double fixedTime = 0;     // scaled seconds of fixed steps done
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return static_cast<float>(TimeState::kFixedDeltaTime); }
    static double Now();
    static double UnscaledNow();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
};
