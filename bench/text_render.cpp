// Text cost of a language switch: each iteration measures and renders, as a fresh screen
// does, the first 30 texts of one language's file at the sizes a screen mixes (24 to 58 px),
// going round the eleven languages so every switch meets a new script. Counter: texts per
// iteration. Needs the game's fonts.
#include "platform/render/text/TextService.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {
struct Language {
    const char* file;
    const char* code;
};
constexpr Language kLanguages[] = {{"ENG", "en"}, {"CHN", "zh"}, {"JPN", "ja"}, {"KOR", "ko"},
                                   {"IND", "id"}, {"SPA", "es"}, {"FRA", "fr"}, {"ARA", "ar"},
                                   {"POR", "pt"}, {"DEU", "de"}, {"ITA", "it"}};
constexpr int kSizes[] = {28, 24, 36, 58, 26, 40, 30, 48};
constexpr size_t kTexts = 30;

std::vector<std::string> Texts(const char* file) {
    std::ifstream in(std::string(BUSPIER_RESOURCES_DIR) + "/Config/Localizations/" + file +
                     ".json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<std::string> out;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string() && out.size() < kTexts) out.push_back(value.get<std::string>());
    }
    return out;
}

void BM_LanguageSwitchTexts(benchmark::State& state) {
    TextService text;
    if (!text.Init()) {
        state.SkipWithError("no fonts");
        return;
    }
    std::vector<std::vector<std::string>> texts;
    for (const Language& l : kLanguages) texts.push_back(Texts(l.file));
    size_t language = 0;
    for (auto _ : state) {
        text.SetLanguage(kLanguages[language].code);
        const std::vector<std::string>& lines = texts[language];
        for (size_t i = 0; i < lines.size(); ++i) {
            const int size = kSizes[i % std::size(kSizes)];
            benchmark::DoNotOptimize(text.Measure(lines[i], size));
            benchmark::DoNotOptimize(text.Render(lines[i], size));
        }
        language = (language + 1) % std::size(kLanguages);
    }
    state.counters["texts"] = static_cast<double>(kTexts);
}
BENCHMARK(BM_LanguageSwitchTexts)->Unit(benchmark::kMillisecond)->Iterations(110);
}  // namespace
