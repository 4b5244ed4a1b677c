// One rendered frame of a busy main-mode board at the design size 768 x 1425 under
// SDL_VIDEODRIVER=offscreen (llvmpipe): 70 buses and 120 passenger figures from the shipped
// prefabs (gameplay components left out), 8 waiting slots, and a full-screen interface of
// 40 images and 20 texts. Each iteration runs the engine frame, draws the frame and waits for
// the GPU. Counters: draw calls of the frame (scene + interface), instances and triangles drawn.
// Set LP_NUM_THREADS for stable numbers. Writes the frame to render_frame.png once.
#include "common/PublicConst.h"
#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gles/GlUiRenderer.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateLoader.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Keeps only what is drawn: the board pieces' behaviour needs a running level.
nlohmann::json RenderOnly(const nlohmann::json& node) {
    // The filtering is done on a copy, so the document passed in keeps its full component lists.
    nlohmann::json out = node;
    if (auto c = out.find("components"); c != out.end()) {
        // The kept entries go into a separate array, because erasing from the one being walked
        // would upset the iteration. A node that loses all its components ends up with an empty
        // array rather than without the key.
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& comp : *c) {
            const std::string type = comp.value("type", "");
            if (type == "MeshRenderer" || type == "SpriteRenderer") kept.push_back(comp);
        }
        *c = kept;
    }
    // Each child is replaced by its own filtered copy, so the rule reaches the whole subtree.
    // Other keys such as names survive, and Tint depends on them.
    if (auto ch = out.find("children"); ch != out.end()) {
        for (auto& child : *ch) child = RenderOnly(child);
    }
    return out;
}

// Returns null when the document cannot be loaded or instantiated. Callers then skip that piece,
// so the frame holds less than the intended load and its timing is not comparable.
GameObject* Spawn(const char* path, GameObject* parent, glm::vec3 pos, float yaw) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    GameObject* o = TemplateLoader::Instantiate(RenderOnly(*doc), parent, path);
    if (o) {
        // Position and rotation are relative to the parent, so buses spawned under the board also
        // take on its turn of -45.3 degrees.
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalRotation(MathUtil::Euler({0, yaw, 0}));
    }
    return o;
}

// Colours only the renderers whose object carries one of three names; the other parts of a prefab
// keep the material they were loaded with.
void Tint(GameObject* o, const glm::vec4& color) {
    for (MeshRenderer* r : o->GetComponentsInChildren<MeshRenderer>()) {
        if (r->gameObject().Name() == "Body" || r->gameObject().Name() == "che_ding" ||
            r->gameObject().Name() == "Role") {
            r->GetMaterial().SetColor("_Color", color);
        }
    }
}

nlohmann::json Interface() {
    const char* sprites[] = {"Sprite/Sprite/ItemType0", "Sprite/Sprite/ItemType1",
                             "Sprite/Sprite/ItemType2", "Sprite/Sprite/ItemBg",
                             "Sprite/Sprite/ShopCoin",  "Sprite/Sprite/BtnGreen",
                             "Sprite/Sprite/PanelBg",   "Sprite/Sprite/NumBg"};
    nlohmann::json children = nlohmann::json::array();
    // Images stand in eight columns 94 apart, x from -330 to 328. The first three rows lie at y
    // 640, 530 and 420. From i = 24 on, another 520 is taken off, so row 3 lands at 640 - 330 -
    // 520 = -210 and row 4 at -320, leaving the middle free for the texts.
    for (int i = 0; i < 40; ++i) {
        const float x = -330 + (i % 8) * 94, y = 640 - (i / 8) * 110 - (i >= 24 ? 520 : 0);
        children.push_back(
            {{"name", "img" + std::to_string(i)},
             {"components",
              {{{"type", "RectTransform"}, {"sizeDelta", {84, 84}}, {"anchoredPosition", {x, y}}},
               {{"type", "Image"}, {"sprite", sprites[i % 8]}}}}});
    }
    // Several scripts, one of them written right to left, are mixed so that the frame does not
    // measure Latin glyphs alone.
    const char* texts[] = {"Level 12",  "1000",    "x3",        "Spot unlocked for 1000 coins!",
                           "关卡 12",   "레벨 12", "レベル 12", "المستوى 12",
                           "Niveau 12", "+25"};
    // Each of the ten strings is used twice. Since ten is even, a string has the same outline
    // setting both times: entries at even positions are outlined and the others are not. The rows
    // run from y = 300 down to 60, inside the gap between the image blocks.
    for (int i = 0; i < 20; ++i) {
        const float x = -250 + (i % 4) * 170, y = 300 - (i / 4) * 60;
        children.push_back(
            {{"name", "txt" + std::to_string(i)},
             {"components",
              {{{"type", "RectTransform"}, {"sizeDelta", {300, 50}}, {"anchoredPosition", {x, y}}},
               {{"type", "Text"},
                {"text", texts[i % 10]},
                {"fontSize", 30},
                {"color", "#FFFFFF"},
                {"outline", i % 2 == 0},
                {"outlineColor", "#28304A"}}}}});
    }
    return {{"name", "Canvas"},
            {"components",
             {{{"type", "Canvas"}, {"sortingOrder", 10}},
              {{"type", "RectTransform"}, {"stretch", true}}}},
            {"children", children}};
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    // Declared ahead of the renderer, text service and interface renderer, so it is destroyed
    // after them and the context still exists while they are torn down.
    OffscreenGlContext gl;
    if (!gl.Open(768, 1425)) {
        // SkipWithError only marks the run as failed; the return is what keeps the code below from
        // running without a context.
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    // Has to come before the first template is instantiated, since templates name their components
    // as text.
    RegisterGameComponents();
    HeadlessDriver driver;
    GlesRenderer renderer;
    TextService text;
    if (!renderer.Init() || !text.Init()) {
        state.SkipWithError("renderer or fonts unavailable");
        return;
    }
    TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
    GlUiRenderer ui(renderer.Textures(), &text);
    if (!ui.Init()) {
        state.SkipWithError("interface renderer unavailable");
        return;
    }
    renderer.SetOverlay(&ui);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 46, -2});
    camera->transform().SetLocalEulerAngles({72, 0, 0});
    GameObject* ground = GameObject::Create("Ground");
    MeshRenderer& g = ground->AddComponent<MeshRenderer>();
    g.mesh = PrimitiveMesh::Plane;
    g.size = {30, 0, 40};
    // The plane sits 0.01 below zero, so its surface does not coincide with anything placed at y =
    // 0.
    g.center = {0, -0.01f, 5};
    g.GetMaterial().SetColor("_Color", {0.48f, 0.55f, 0.42f, 1});

    GameObject* board = GameObject::Create("BusParent");
    board->transform().SetLocalEulerAngles({0, -45.3f, 0});
    // Ten columns 2 apart run from x = -9 to 9 and seven rows 3.4 apart from z = -10.2 to 10.2.
    // The colour index i % 10 is also the column, so each column has one colour, while the three
    // prefabs and four directions cycle independently.
    for (int i = 0; i < 70; ++i) {
        const std::string path = "Prefab/Skin/0/" + std::to_string(i % 3);
        const glm::vec3 pos((i % 10 - 4.5f) * 2.0f, 0, (i / 10 - 3) * 3.4f);
        if (GameObject* bus = Spawn(path.c_str(), board, pos, (i % 4) * 90.0f)) {
            Tint(bus, PublicConst::Colors[i % 10]);
        }
    }
    GameObject* roles = GameObject::Create("RoleParent");
    // Four lines of 30 figures, with z from 14 to 37.2. Multiplying by 7, which shares no factor
    // with 10, gives colours 0, 7, 4, 1, 8 and so on: all ten appear before one repeats, and
    // neighbours in a line always differ.
    for (int i = 0; i < 120; ++i) {
        const glm::vec3 pos(-10.5f + (i / 30) * 0.9f, 0, 14 + (i % 30) * 0.8f);
        if (GameObject* p = Spawn("Prefab/RoleModel", roles, pos, 0))
            Tint(p, PublicConst::Colors[(i * 7) % 10]);
    }
    // The pads are 2.4 apart and 2.0 wide, which leaves gaps of 0.4, and they run from x = -8.4 to
    // 8.4.
    for (int s = 0; s < 8; ++s) {
        GameObject* slot = GameObject::Create("waitPosBg" + std::to_string(s));
        slot->transform().SetPosition({-8.4f + s * 2.4f, 0, 24});
        MeshRenderer& pad = slot->AddComponent<MeshRenderer>();
        pad.mesh = PrimitiveMesh::RoundedBox;
        pad.size = {2.0f, 0.1f, 3.6f};
        pad.cornerRadius = 0.05f;
        pad.GetMaterial().SetColor("_Color", {0.38f, 0.45f, 0.56f, 1});
    }
    TemplateLoader::Instantiate(Interface(), nullptr, "bench interface");

    // One frame is drawn before timing starts, so first-use work stays out of the result. It is
    // also the picture that gets saved; a failed write is reported and the benchmark goes on.
    driver.StepFrame();
    renderer.RenderFrame(driver.GetEngine(), gl.Width(), gl.Height());
    gl.Finish();
    if (!gl.WritePng("render_frame.png")) std::fprintf(stderr, "cannot write render_frame.png\n");

    for (auto _ : state) {
        driver.StepFrame();
        renderer.RenderFrame(driver.GetEngine(), gl.Width(), gl.Height());
        // Drawing commands are queued, so without this wait an iteration could end before its
        // frame is drawn and the time would mostly be that of submitting it.
        gl.Finish();
    }
    // Read once after the loop and stored as plain values, so the benchmark library does not
    // divide them by time or iterations.
    const RenderStats& s = renderer.Stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["ui_draw_calls"] = s.uiDrawCalls;
    state.counters["instances"] = s.meshInstances;
    state.counters["triangles"] = s.meshTriangles;
    state.counters["sprites"] = s.sprites;
    // Takes out the measurer while the local text service it was built on still exists.
    TextMeasurer::Reset();
}
// The fixed count gives 5 x 60 = 300 timed frames. Every repetition calls the function again and
// so builds the scene anew.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5);

}  // namespace
