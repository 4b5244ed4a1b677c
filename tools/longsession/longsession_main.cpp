// buspier-longsession: plays level after level of both modes in one process through the real
// scenes, headless, and says whether anything piles up. Prints a sample per level, then how
// the levels ended, the memory at level M and at the end, the frame times, and the verdicts.
//   buspier-longsession [--levels N] [--warmup W] [--memory-from M] [--rules counts|all] [--draw]
// --levels: levels to play (200). --warmup: levels after which the counts must stop growing
// (30: one round of the main levels, by when the sound players have met their busiest
// moment). --memory-from: the level whose memory the last is held against (20). --rules: what
// fails the run: the counts alone, or also memory within 5 % and no frame slower than three
// times the median (all, the default). --draw: every frame is drawn as the desktop game draws
// it, through the real renderers and fonts into an offscreen 768 x 1425 context (run it under
// SDL_VIDEODRIVER=offscreen), and its time is the engine frame, the drawing and the wait for the
// GPU together; without it the frames are the engine's alone.
// Exit status: 0 when the rules hold, 1 when one does not, 2 when the session got stuck (or
// the command line is wrong).
#include "LongSession.h"
#include "SessionRules.h"
#include "config/ConfigCtrl.h"
#include "config/FontLanguage.h"
#include "support/OffscreenShots.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {
// The desktop game's window.
constexpr int kDrawWidth = 768, kDrawHeight = 1425;

int Usage() {
    std::fputs(
        "usage: buspier-longsession [--levels N] [--warmup W] [--memory-from M] "
        "[--rules counts|all] [--draw]\n",
        stderr);
    return 2;
}

void PrintFrames(const char* what, const FrameSummary& f) {
    fmt::print(
        "{}: {} frames, median {:.4f} ms, 99% {:.4f} ms, 99.9% {:.4f} ms, slowest {:.3f} ms "
        "({:.1f} x median)\n",
        what, f.count, f.median * 1e3, f.p99 * 1e3, f.p999 * 1e3, f.slowest * 1e3,
        f.median > 0 ? f.slowest / f.median : 0);
}
}  // namespace

int main(int argc, char** argv) {
    int levels = 200, warmup = 30, memoryFrom = 20;
    bool allRules = true, draw = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--draw") {
            draw = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--levels") {
            levels = std::atoi(value.c_str());
        } else if (arg == "--warmup") {
            warmup = std::atoi(value.c_str());
        } else if (arg == "--memory-from") {
            memoryFrom = std::atoi(value.c_str());
        } else if (arg == "--rules" && (value == "counts" || value == "all")) {
            allRules = value == "all";
        } else {
            return Usage();
        }
    }
    if (warmup < 1 || levels <= warmup || memoryFrom < 1 || memoryFrom > levels) return Usage();

    // The renderers outlive the session's engine: they are its text measurer until they end.
    OffscreenShots shots;
    LongSession::Options options;
    options.mainLevelsConfig = BUSPIER_MAIN_LEVELS;
    if (draw) {
        if (const std::string why = shots.Open(kDrawWidth, kDrawHeight); !why.empty()) {
            fmt::print(stderr, "cannot draw: {}\n", why);
            return 2;
        }
        shots.SetWorkBudget(GlUiRenderer::kWorkBudgetSeconds);
        options.draw = [&shots](Engine& engine) {
            shots.SetFontLanguage(FontLanguageCode(ConfigCtrl::curLocalizationType));
            shots.Draw(engine);
            shots.Context().Finish();
        };
    }
    LongSession session(options);
    // Drawn, the heap also holds the renderer's textures; what the texture cache holds is
    // noted beside each level's sample, in room made before the first level.
    std::vector<std::string> held(static_cast<size_t>(levels));
    for (std::string& h : held) h.reserve(32);
    auto textures = [&](int level) -> const std::string& {
        return held[static_cast<size_t>(level) - 1];
    };
    while (session.LevelsPlayed() < levels) {
        if (!session.PlayLevel()) {
            fmt::print(stderr, "stuck: {}\n", session.Error());
            return 2;
        }
        if (draw) {
            const GlTextureCache& cache = shots.Renderer().Textures();
            fmt::format_to(
                std::back_inserter(held[static_cast<size_t>(session.LevelsPlayed()) - 1]),
                " textures {} ({:.2f} MB)", cache.Count(),
                static_cast<double>(cache.Bytes()) / (1 << 20));
        }
        fmt::print("{}{}\n", DescribeSample(session.Samples().back()),
                   textures(session.LevelsPlayed()));
        std::fflush(stdout);
    }

    const auto& samples = session.Samples();
    const LongSession::Outcomes& o = session.LevelOutcomes();
    fmt::print("\nmain levels won {}, given up {}; ship days won {}\n", o.mainWon, o.mainGivenUp,
               o.shipWon);
    fmt::print("after {}{}\nafter {}{}\n",
               DescribeSample(samples[static_cast<size_t>(memoryFrom) - 1]), textures(memoryFrom),
               DescribeSample(samples.back()), textures(levels));
    if (draw) {
        const GlTextureCache& textures = shots.Renderer().Textures();
        fmt::print("textures held at the end: {} ({:.2f} MB)\n", textures.Count(),
                   static_cast<double>(textures.Bytes()) / (1 << 20));
    }
    const FrameSummary play = session.PlayFrames().Summary();
    PrintFrames(draw ? "drawn frames without a scene load" : "frames without a scene load", play);
    for (const auto& [scene, frames] : session.SceneLoadFrames())
        PrintFrames(fmt::format("frames that loaded {}", scene).c_str(), frames.Summary());
    for (const LongSession::ScreenTimes& s : session.ScreenFrames())
        fmt::print("  {}: {} frames, mean {:.3f} ms, slowest {:.3f} ms\n", s.screen, s.count,
                   s.seconds / static_cast<double>(s.count) * 1e3, s.slowest * 1e3);
    for (const LongSession::SlowFrame& f : session.SlowestFrames())
        fmt::print("  slow frame: {:.3f} ms (engine {:.3f} ms) in level {} ({})\n", f.seconds * 1e3,
                   f.engineSeconds * 1e3, f.level, f.screen);

    std::vector<std::string> faults = CountGrowth(samples, warmup);
    if (allRules) {
        for (const std::string& f : MemoryDrift(samples, memoryFrom, 0.05)) faults.push_back(f);
        for (const std::string& f : SlowFrames(play, 3.0)) faults.push_back(f);
    }
    for (const std::string& f : faults) fmt::print("FAULT: {}\n", f);
    if (faults.empty()) fmt::print("every rule holds\n");
    return faults.empty() ? 0 : 1;
}
