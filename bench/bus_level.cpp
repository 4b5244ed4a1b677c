// Whole main-mode levels played to the win headless, with no renderer, through taps on the
// main camera like a player: the plain level of 35 buses (tests/fixtures/bus level "Bench"),
// where a bot taps the front bus of the board whenever a slot is free, and the level with every
// special piece ("Special": keys and cages of three metals, a tunnel, a slider), played by the
// tests' BusBot. Reports the simulated seconds played per second of real time from the first
// tap to the win ("x_realtime"), the same with loading the scene and building the board counted
// in ("x_realtime_with_build"), and fails the run if the level is not won; and the time to
// build each board alone.
#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/GameScreens.h"
#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/BusBot.h"
#include "support/ResourcesRoot.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr int kBenchLevel = 7;
constexpr int kSpecialLevel = 15;

class QuietScreens : public IGameScreens {
public:
    void OpenGameSceneView() override {}
    void FlushIconProg() override {}
    void SetItemCount() override {}
    void ShowVipItemBtnAnim(const std::string&) override {}
    void HideDirBoardTip() override {}
    void OpenFinishView() override { ++finished; }
    void OpenFailView() override { ++failed; }
    void FloatingText(const std::string&) override {}
    int finished = 0, failed = 0;
};

// The shipped resources with the fixture level index in place of the shipped one.
const std::string& ResourcesRootPath() {
    static const std::unique_ptr<ResourcesRoot> root =
        ResourcesRoot::WithMainLevels(fs::path(BUSPIER_TEST_FIXTURES) / "bus" / "Config");
    return root->Path();
}

struct Outcome {
    bool won = false;
    double simulated = 0;    // seconds of game time from the first frame to the win
    double playSeconds = 0;  // real seconds of that play, without building the board
};

// The bot: taps the next bus of the board whenever a slot is free, until the level ends.
// Kept apart from building the board so that a profiler can be pointed at play alone.
[[gnu::noinline]] void PlayUntilOver(HeadlessDriver& driver, GameLogic& logic,
                                     const QuietScreens& screens) {
    const std::vector<Handle<BusEx>> order = logic.Buses();
    const int buses = static_cast<int>(order.size());
    int next = 0;
    const double limit = 600;
    while (screens.finished == 0 && screens.failed == 0 && Time::Now() < limit) {
        int slot = -1;
        logic.GetEmptyWaitPos(slot, true);
        BusEx* bus = next < buses ? order[next].Get() : nullptr;
        if (bus && slot >= 0) {
            const glm::vec2 p = BusServices::WorldToScreenPoint(
                *logic.MainCamera(), bus->transform().Position() + glm::vec3(0, 0.5f, 0));
            driver.Tap(p);
            if (bus->waitPosIndex >= 0) ++next;
        } else {
            driver.StepFrame();
        }
    }
}

// The special level's bot looks for the bus the queue needs soonest.
[[gnu::noinline]] void PlaySpecialUntilOver(HeadlessDriver& driver, GameLogic& logic,
                                            const QuietScreens& screens) {
    BusBot bot(driver, logic);
    const double limit = 600;
    while (screens.finished == 0 && screens.failed == 0 && Time::Now() < limit) bot.Move();
}

Outcome PlayLevel(int level, double frameSeconds) {
    StaticState::ResetAll();
    QuietScreens screens;
    GameScreens::Installation screensInstalled(&screens);
    HeadlessDriver::Options options;
    options.resourcesRoot = ResourcesRootPath();
    options.frameSeconds = frameSeconds;
    Outcome outcome;
    {
        HeadlessDriver driver(options);
        PlayerInfoCtrl::SaveLevel(level);
        if (!driver.LoadScene("Game")) return outcome;
        GameLogic* logic = GameLogic::Instance();
        logic->SetUseRandomColor(false);
        driver.StepFrame();
        const double startTime = Time::Now();
        const auto startWall = std::chrono::steady_clock::now();
        if (level == kSpecialLevel) {
            PlaySpecialUntilOver(driver, *logic, screens);
        } else {
            PlayUntilOver(driver, *logic, screens);
        }
        outcome.won = screens.finished == 1 && screens.failed == 0;
        outcome.simulated = Time::Now() - startTime;
        outcome.playSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
    }
    StaticState::ResetAll();
    return outcome;
}

void LevelToWin(benchmark::State& state, int level) {
    RegisterGameComponents();
    Log::SetStderrLevel(LogLevel::Error);
    double simulated = 0, wall = 0, play = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = PlayLevel(level, 1.0 / static_cast<double>(state.range(0)));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.won) {
            state.SkipWithError("the level was not won");
            return;
        }
        simulated += outcome.simulated;
        play += outcome.playSeconds;
    }
    state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
    // Play alone (tap to win), and the whole run with loading the scene and building the board.
    state.counters["x_realtime"] = play > 0 ? simulated / play : 0;
    state.counters["x_realtime_with_build"] = wall > 0 ? simulated / wall : 0;
}
void BM_BusLevelToWin(benchmark::State& state) {
    LevelToWin(state, kBenchLevel);
}
void BM_SpecialLevelToWin(benchmark::State& state) {
    LevelToWin(state, kSpecialLevel);
}

// Building the board alone (scene, pieces, passengers), the part of a run that is not play.
void LevelBuild(benchmark::State& state, int level) {
    RegisterGameComponents();
    Log::SetStderrLevel(LogLevel::Error);
    for (auto _ : state) {
        StaticState::ResetAll();
        HeadlessDriver::Options options;
        options.resourcesRoot = ResourcesRootPath();
        HeadlessDriver driver(options);
        PlayerInfoCtrl::SaveLevel(level);
        if (!driver.LoadScene("Game")) {
            state.SkipWithError("no Game scene");
            return;
        }
        driver.StepFrame();
        benchmark::DoNotOptimize(GameLogic::Instance()->Buses().size());
    }
    StaticState::ResetAll();
}
// The plain level: 35 buses, 154 passengers.
void BM_BusLevelBuild(benchmark::State& state) {
    LevelBuild(state, kBenchLevel);
}
// The special level: ten pieces (a tunnel of three, a slider of three), 60 passengers.
void BM_SpecialLevelBuild(benchmark::State& state) {
    LevelBuild(state, kSpecialLevel);
}
BENCHMARK(BM_BusLevelBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialLevelBuild)->Unit(benchmark::kMillisecond);

// Frames per second of simulated time: 60 as on a phone, 50 (one physics step per frame) and
// 10 (five physics steps per frame, as a level checker may run).
BENCHMARK(BM_BusLevelToWin)->Arg(60)->Arg(50)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialLevelToWin)->Arg(60)->Arg(50)->Arg(10)->Unit(benchmark::kMillisecond);
}  // namespace
