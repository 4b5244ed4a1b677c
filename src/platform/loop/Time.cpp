/*
 * Reads and writes the timing state held by the current engine, so each call needs one to exist.
 * Nothing is cached here.
 */
#include "platform/loop/Time.h"

#include "platform/loop/Engine.h"

namespace {
TimeState& State() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? FixedDeltaTime() : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::Now() { return State().time; }
double Time::UnscaledNow() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
long long Time::FrameCount() { return State().frameCount; }
