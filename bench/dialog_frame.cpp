// Frames of the language page opened over the settings over the start screen, drawn as the
// desktop game draws them (real fonts, 768 x 1425, under SDL_VIDEODRIVER=offscreen, with the
// game's work budget for new texts and pictures): the page at rest, with everything beneath
// its shade still, and the frame that switches to the next language, when every text on the
// three screens changes. Each iteration runs the engine frame, draws it and waits for the GPU.
// Counters: interface draw calls. Set LP_NUM_THREADS for stable numbers.
#include "config/ConfigCtrl.h"
#include "config/FontLanguage.h"
#include "game/GameComponents.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageView.h"
#include "support/OffscreenShots.h"
#include "support/ResourcesRoot.h"
#include "support/TapUi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct LanguagePage {
    OffscreenShots shots;
    std::unique_ptr<ResourcesRoot> root;
    std::unique_ptr<HeadlessDriver> driver;

    bool Open(benchmark::State& state) {
        if (const std::string why = shots.Open(768, 1425); !why.empty()) {
            state.SkipWithError(why.c_str());
            return false;
        }
        shots.SetWorkBudget(GlUiRenderer::kWorkBudgetSeconds);
        Log::SetStderrLevel(LogLevel::Error);
        RegisterGameComponents();
        StaticState::ResetAll();
        root = ResourcesRoot::WithMainLevels(BUSPIER_TEST_FIXTURES "/bus/Config");
        HeadlessDriver::Options options;
        options.resourcesRoot = root->Path();
        driver = std::make_unique<HeadlessDriver>(options);
        // Past the first level, so the start screen stays up.
        PlayerInfoCtrl::SaveLevel(3);
        if (!driver->LoadScene("Start") || !Settle() ||
            !TapUi(*driver, "Canvas/StartView/Common/TopInfo/SettingBtn") || !Settle() ||
            !TapUi(*driver, "Canvas/SettingView/Bg/LanguageBtn") || !Settle() ||
            !LanguageView::Instance()) {
            state.SkipWithError("the language page did not open");
            return false;
        }
        return true;
    }
    void Draw() {
        driver->StepFrame();
        shots.SetFontLanguage(FontLanguageCode(ConfigCtrl::curLocalizationType));
        shots.Draw(driver->GetEngine());
        shots.Context().Finish();
    }
    // A second of frames: opening animations end, texts and pictures arrive.
    bool Settle() {
        for (int i = 0; i < 60; ++i) Draw();
        return true;
    }
    bool SwitchToNextLanguage() {
        const int next =
            (static_cast<int>(PlayerInfoCtrl::GetLanguageType()) + 1) % kLocalizationCount;
        return TapUi(*driver,
                     "Canvas/LanguageView/Grid/ViewPort/Content/Item" + std::to_string(next));
    }
    ~LanguagePage() { driver.reset(); }
};

void BM_LanguagePageAtRest(benchmark::State& state) {
    LanguagePage page;
    if (!page.Open(state)) return;
    for (auto _ : state) page.Draw();
    state.counters["ui_draw_calls"] = page.shots.Renderer().Stats().uiDrawCalls;
}

void BM_LanguageSwitchFrame(benchmark::State& state) {
    LanguagePage page;
    if (!page.Open(state)) return;
    // Every language once first, so each one's faces are open as in a long evening of play.
    for (int i = 0; i < kLocalizationCount; ++i) {
        if (!page.SwitchToNextLanguage()) {
            state.SkipWithError("no language to tap");
            return;
        }
        page.Settle();
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool tapped = page.SwitchToNextLanguage();
        state.ResumeTiming();
        page.Draw();
        state.PauseTiming();
        if (!tapped) state.SkipWithError("no language to tap");
        page.Settle();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LanguagePageAtRest)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5);
BENCHMARK(BM_LanguageSwitchFrame)->Unit(benchmark::kMillisecond)->Iterations(22)->Repetitions(3);

}  // namespace
