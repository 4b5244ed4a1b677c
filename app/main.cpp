// The desktop executable: opens the window, wires the loop, runs the boot scene.
#include "FramePacer.h"
#include "LaunchOptions.h"

#include "bridge/FileEventJournal.h"
#include "config/ConfigCtrl.h"
#include "config/FontLanguage.h"
#include "game/GameComponents.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/host/AppLifecycle.h"
#include "platform/host/Host.h"
#include "platform/host/desktop/DesktopWindow.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/gles/GlUiRenderer.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageView.h"
#include "shell/BackKey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace {
constexpr const char* kBootScene = "Boot";

int Run(const LaunchOptions& options) {
    std::unique_ptr<FileLogSink> fileLog;
    if (!options.logFile.empty()) {
        fileLog = std::make_unique<FileLogSink>(options.logFile);
        if (!fileLog->IsOpen()) Log::Warning("main: cannot write the log to {}", options.logFile);
    }
    // QA reads a session's analytics from this file; without the option nothing is written.
    std::unique_ptr<Zintra::FileEventJournal> events;
    std::optional<Zintra::EventJournal::Installation> eventsInstall;
    if (!options.eventsFile.empty()) {
        events = std::make_unique<Zintra::FileEventJournal>(options.eventsFile);
        if (events->IsOpen()) {
            eventsInstall.emplace(events.get());
        } else {
            Log::Error("main: cannot write the events to {}", options.eventsFile);
        }
    }
    RegisterGameComponents();

    const std::string dataDir = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
    const std::string prefsFile = (std::filesystem::path(dataDir) / "prefs.db").string();
    if (Prefs::Open(prefsFile) == PrefsOpenResult::Failed) {
        Log::Error("main: the profile cannot be saved this run ({})", prefsFile);
    }

    // Sound outlives the engine so players stopping in teardown still reach it.
    struct AudioInstall {
        AudioInstall() {
            auto audio = std::make_unique<SdlAudioBackend>();
            if (audio->Open()) AudioBackend::Install(std::move(audio));
        }
        ~AudioInstall() { AudioBackend::Install(nullptr); }
    } audioInstall;

    EngineConfig config;
    config.resourcesRoot = options.resourcesDir;
    config.screenWidth = options.windowWidth;
    config.screenHeight = options.windowHeight;
    Engine engine(std::move(config));

    DesktopWindow window;
    if (!window.Open("Bus Pier", options.windowWidth, options.windowHeight)) return 1;
    window.PumpEvents(engine);  // learn the real drawable size before the first scene
    GlesRenderer renderer;
    if (!renderer.Init())
        Log::Error("main: the scene cannot be drawn; showing the background only");
    // Real fonts for layout and drawing; the measurer goes before the engine and the service.
    TextService text;
    const bool haveText = text.Init();
    struct MeasurerInstall {
        explicit MeasurerInstall(TextService* t) {
            if (t) TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(*t));
        }
        ~MeasurerInstall() { TextMeasurer::Reset(); }
    } measurerInstall(haveText ? &text : nullptr);
    GlUiRenderer ui(renderer.Textures(), haveText ? &text : nullptr);
    if (ui.Init()) renderer.SetOverlay(&ui);
    ui.SetWorkBudget(GlUiRenderer::kWorkBudgetSeconds);

    const std::string scene = options.scene.empty() ? kBootScene : options.scene;
    if (!engine.LoadSceneNow(scene)) {
        Log::Error("main: cannot start scene {}", scene);
        return 1;
    }

    FramePacer pacer(options.fps);
    const double start = engine.GetClock().MonotonicSeconds();
    double last = start;
    for (int frame = 1;; ++frame) {
        if (std::find(options.escapeFrames.begin(), options.escapeFrames.end(), frame) !=
            options.escapeFrames.end())
            window.PressEscape();
        if (!window.PumpEvents(engine) || Host::QuitRequested()) break;
        if (options.cycleLanguages > 0 && frame % options.cycleLanguages == 0) {
            // As if the row below the current one were chosen on the language page.
            const int next =
                (static_cast<int>(PlayerInfoCtrl::GetLanguageType()) + 1) % kLocalizationCount;
            LanguageView::Choose(static_cast<LocalizationType>(next));
            Log::Info("main: language {}", FontLanguageCode(static_cast<LocalizationType>(next)));
        }
        // Escape and the Android back key: one press each, before the frame that shows it.
        for (int n = window.TakeBackPresses(); n > 0; --n) BackKey::Press();
        const double now = engine.GetClock().MonotonicSeconds();
        engine.Frame(frame == 1 ? 1.0 / 60.0 : now - last);
        last = now;
        text.SetLanguage(FontLanguageCode(ConfigCtrl::curLocalizationType));
        window.Render(engine, renderer);
        // A picture of the screen shows all of it: not while new texts and pictures are still
        // coming in over the frames after a screen opened, unless they never stop coming.
        if (!options.screenshot.empty() && frame >= options.afterFrames &&
            (!ui.Settling() || frame >= options.afterFrames + 60)) {
            const bool written = window.Screenshot(options.screenshot);
            if (written) Log::Info("main: wrote {}", options.screenshot);
            return written ? 0 : 1;
        }
        window.Present();
        if (options.frames > 0 && frame >= options.frames) break;
        pacer.Wait();
    }
    // Listeners save what they must while the engine still runs.
    AppLifecycle::NotifyQuit();
    Log::Info("main: {} frames in {:.1f} s", engine.GetTime().frameCount,
              engine.GetClock().MonotonicSeconds() - start);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<LaunchOptions> options = ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "buspier: %s\n%s", error.c_str(), LaunchUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(LaunchUsage(), stdout);
        return 0;
    }
    return Run(*options);
}
