// Interface cost per frame on a screen-sized view: building the draw list (layout, meshes,
// text layout with the approximate measurer) and one touch test, over a list of 60 rows.
#include "game/GameComponents.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/templates/TemplateLoader.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycaster.h"

#include <benchmark/benchmark.h>

namespace {
// Rows carry a size but no position, since placing them is left to the layout group on their
// parent. Each label stretches over its row and has bold markup, so rich text is part of the
// measured cost.
nlohmann::json ListView(int rows) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) {
        children.push_back({{"name", "Row" + std::to_string(i)},
                            {"components",
                             {{{"type", "RectTransform"}, {"sizeDelta", {560, 90}}},
                              {{"type", "Image"}, {"color", "#FFFFFF"}}}},
                            {"children",
                             {{{"name", "Label"},
                               {"components",
                                {{{"type", "RectTransform"}, {"stretch", true}},
                                 {{"type", "Text"},
                                  {"text", "Level <b>" + std::to_string(i) + "</b> reward"},
                                  {"fontSize", 32},
                                  {"alignment", "MiddleCenter"}}}}}}}});
    }
    // Sixty rows of 90 with 59 gaps of 10 need 5400 + 590 = 5990 units, far more than the 100
    // declared for the list, so its height has to come from the size fitter.
    return {{"name", "Canvas"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
            {"children",
             {{{"name", "List"},
               {"components",
                {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}},
                 {{"type", "VerticalLayoutGroup"}, {"spacing", 10}},
                 {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}}},
               {"children", children}}}}};
}

// The view is built and stepped once outside the timing. Nothing changes between iterations, so
// each one rebuilds the same content into the same list object, and the batch counter describes
// the last build.
void BM_UiDrawList60Rows(benchmark::State& state) {
    RegisterGameComponents();
    HeadlessDriver driver;
    TemplateLoader::Instantiate(ListView(60), nullptr, "bench");
    driver.StepFrame();
    UiDrawList list;
    for (auto _ : state) {
        BuildUiDrawList(list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_UiDrawList60Rows);

// Builds its own view, so it does not depend on the draw-list benchmark having run. The same point
// is tested every time, and keeping the result stops the compiler from dropping the call.
void BM_UiRaycast60Rows(benchmark::State& state) {
    RegisterGameComponents();
    HeadlessDriver driver;
    TemplateLoader::Instantiate(ListView(60), nullptr, "bench");
    driver.StepFrame();
    for (auto _ : state) benchmark::DoNotOptimize(UiRaycaster::Raycast({384, 700}).graphic);
}
BENCHMARK(BM_UiRaycast60Rows);
}  // namespace
