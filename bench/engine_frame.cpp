// One engine frame with 5,000 active objects (each with a small Update) and 1,000 live routines,
// as the busiest board plus its interface would have. Reports time per frame and per object.
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update(float dt) override {
        angle += 90.0f * dt;
        if (angle > 360.0f) angle -= 360.0f;
    }
};

class Blinker : public Component {
public:
    int blinks = 0;
    Routine Blink(double period) {
        for (;;) {
            co_await WaitSeconds(period);
            ++blinks;
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    HeadlessDriver driver;
    // A realistic shape: groups of 50 under 100 parents, two levels deep.
    std::vector<GameObject*> parents;
    for (int p = 0; p < objects / 50; ++p) parents.push_back(GameObject::Create("Group"));
    for (int i = 0; i < objects - static_cast<int>(parents.size()); ++i) {
        GameObject* o = GameObject::Create("Piece", parents[i % parents.size()]);
        o->AddComponent<Spinner>();
        if (i < routines) {
            auto& b = o->AddComponent<Blinker>();
            b.StartRoutine(b.Blink(0.05 + (i % 7) * 0.1));
        }
    }
    driver.StepFrames(2);
    for (auto _ : state) driver.StepFrame();
    state.counters["objects"] = objects;
    state.counters["routines"] = driver.GetEngine().Routines().Count();
    // Seconds per object and frame: total time over (frames x objects).
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * objects,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Args({5000, 1000})->Unit(benchmark::kMicrosecond);
