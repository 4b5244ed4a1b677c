// One rendered frame of the real "Game" scene at the design size 768 x 1425 under
// SDL_VIDEODRIVER=offscreen: the fixture level with 40 buses and its passenger queue, with the
// in-game screen over it (level caption, level picture, the booster bar), beside an empty
// frame (nothing but the clear and the present) measured in the same run, so that the ratio
// says what the board and its screen cost. Each iteration runs the engine frame, draws it and
// waits for the GPU. Counters: draw calls (scene + interface), interface draw calls and the
// planes drawn first as the ground layer.
// Set LP_NUM_THREADS for stable numbers. Writes the board frame to game_screen_frame.png once.
#include "bus/GameLogic.h"
#include "game/GameComponents.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/render/gles/GlUiRenderer.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/GameSceneView.h"
#include "support/ResourcesRoot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The fixture level with the most buses (tests/fixtures/bus/Config/levelconfig.json).
constexpr int kBenchLevel = 7;

struct Frame {
    OffscreenGlContext gl;
    GlesRenderer renderer;
    TextService text;
    std::unique_ptr<GlUiRenderer> ui;
    std::unique_ptr<HeadlessDriver> driver;

    bool Open(benchmark::State& state) {
        Log::SetStderrLevel(LogLevel::Error);
        if (!gl.Open(768, 1425)) {
            state.SkipWithError("no OpenGL ES context");
            return false;
        }
        if (!renderer.Init() || !text.Init()) {
            state.SkipWithError("renderer or fonts unavailable");
            return false;
        }
        StaticState::ResetAll();
        RegisterGameComponents();
        TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
        ui = std::make_unique<GlUiRenderer>(renderer.Textures(), &text);
        if (!ui->Init()) {
            state.SkipWithError("interface renderer unavailable");
            return false;
        }
        renderer.SetOverlay(ui.get());
        static const std::unique_ptr<ResourcesRoot> root = ResourcesRoot::WithMainLevels(
            std::filesystem::path(BUSPIER_TEST_FIXTURES) / "bus" / "Config");
        HeadlessDriver::Options options;
        options.resourcesRoot = root->Path();
        driver = std::make_unique<HeadlessDriver>(options);
        return true;
    }
    void Draw() {
        driver->StepFrame();
        renderer.RenderFrame(driver->GetEngine(), gl.Width(), gl.Height());
        gl.Finish();
    }
    void Report(benchmark::State& state) {
        const RenderStats& s = renderer.Stats();
        state.counters["draw_calls"] = s.drawCalls;
        state.counters["ui_draw_calls"] = s.uiDrawCalls;
        state.counters["ground_planes"] = s.groundPlanes;
    }
    ~Frame() {
        driver.reset();
        TextMeasurer::Reset();
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    Frame f;
    if (!f.Open(state)) return;
    for (auto _ : state) f.Draw();
    f.Report(state);
}

void BM_BoardWithGameScreen(benchmark::State& state) {
    Frame f;
    if (!f.Open(state)) return;
    PlayerInfoCtrl::SaveLevel(kBenchLevel);
    PlayerInfoCtrl::SaveItemCount(ItemType::BusColor, 3);
    if (!f.driver->LoadScene("Game") || !GameLogic::Instance()) {
        state.SkipWithError("the Game scene did not load");
        return;
    }
    GameLogic::Instance()->SetUseRandomColor(false);
    // Past the queue's walk-in and the helicopter's arrival: the board as a player sees it.
    f.driver->StepSeconds(3);
    if (!GameSceneView::Instance()) {
        state.SkipWithError("no in-game screen");
        return;
    }
    f.Draw();
    if (!f.gl.WritePng("game_screen_frame.png"))
        std::fprintf(stderr, "cannot write game_screen_frame.png\n");
    for (auto _ : state) f.Draw();
    f.Report(state);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5);
BENCHMARK(BM_BoardWithGameScreen)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5);

}  // namespace
