/*
 * Supplies random draws from a Mersenne Twister or a script of fixed values. The static calls at
 * the end forward to whichever source the current engine holds, so they need a running engine.
 */
#include "platform/loop/Random.h"

#include "platform/loop/Engine.h"

#include <algorithm>
#include <cmath>

DefaultRandom::DefaultRandom() : engine(std::random_device{}()) {}

int DefaultRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

float DefaultRandom::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; nudge the top so max itself can come out.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(engine);
}

double ScriptedRandom::Next() {
    if (values.empty()) return 0;
    const double v = values[next % values.size()];
    ++next;
    return v;
}

int ScriptedRandom::Range(int min, int max) {
    // An empty range uses up no scripted value; the float overload draws one even then.
    if (max <= min) return min;
    // The cast drops the fraction before clamping: for Range(0, 3), 2.9 gives 2 and 7 also gives
    // 2.
    return std::clamp(static_cast<int>(Next()), min, max - 1);
}

float ScriptedRandom::Range(float min, float max) {
    return std::clamp(static_cast<float>(Next()), min, std::max(min, max));
}

int Random::Range(int min, int max) { return Engine::Current().GetRandom().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().GetRandom().Range(min, max); }
