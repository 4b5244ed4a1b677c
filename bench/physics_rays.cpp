// Ray-cast cost on a full board: 100 boxes, each casting three rays along its forward from
// points inside its own front (the way check of a bus), as one frame would if every piece were
// checked at once.
#include "platform/core/GameObject.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Board {
    HeadlessDriver driver;
    std::vector<GameObject*> pieces;

    Board() {
        GameObject* parent = GameObject::Create("BusParent");
        parent->transform().SetLocalPosition({0, 0, 2});
        const float turns[] = {0, 90, 180, 270, 45, 135, 225, 315};
        for (int i = 0; i < 100; ++i) {
            GameObject* bus = GameObject::Create("bus" + std::to_string(i), parent);
            bus->transform().SetLocalPosition(
                {(i % 10) * 2.4f - 10.8f, 0.5f, (i / 10) * 3.2f - 14});
            bus->transform().SetLocalEulerAngles({0, turns[(i * 7) % 8], 0});
            bus->AddComponent<BoxCollider>().SetSize({1.2f, 1, 2.6f});
            pieces.push_back(bus);
        }
    }

    // Three rays per piece from its front corners and middle, 100 units long. Returns hits.
    int CastAll() const {
        int hits = 0;
        for (GameObject* bus : pieces) {
            const Transform& t = bus->transform();
            const glm::vec3 forward = t.Forward();
            for (float side : {-0.5f, 0.0f, 0.5f}) {
                const glm::vec3 from = t.TransformPoint({side, 0, 1.2f});
                if (Physics::Raycast(from, forward, 100)) ++hits;
            }
        }
        return hits;
    }
};

// The rays alone, with origins and directions worked out beforehand.
void BM_Rays300_CastsOnly(benchmark::State& state) {
    Board board;
    std::vector<Ray> rays;
    for (GameObject* bus : board.pieces) {
        for (float side : {-0.5f, 0.0f, 0.5f}) {
            rays.emplace_back(bus->transform().TransformPoint({side, 0, 1.2f}),
                              bus->transform().Forward());
        }
    }
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : rays) hits += Physics::Raycast(r, 100).has_value();
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Rays300_CastsOnly)->Unit(benchmark::kMicrosecond);

// Nothing moves between frames: the cached world boxes serve every ray.
void BM_Rays300_StillBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state) benchmark::DoNotOptimize(board.CastAll());
    state.counters["hits"] = board.CastAll();
}
BENCHMARK(BM_Rays300_StillBoard)->Unit(benchmark::kMicrosecond);

// One piece moves each frame, so every frame pays one rebuild of all 100 world boxes.
void BM_Rays300_AfterAMove(benchmark::State& state) {
    Board board;
    float x = 0;
    for (auto _ : state) {
        x = x > 1 ? 0 : x + 0.01f;
        board.pieces[0]->transform().SetLocalPosition({-10.8f + x, 0.5f, -14});
        benchmark::DoNotOptimize(board.CastAll());
    }
}
BENCHMARK(BM_Rays300_AfterAMove)->Unit(benchmark::kMicrosecond);

// One fixed step of trigger contacts with every piece moving (the worst case).
void BM_ContactStep_AllMoving(benchmark::State& state) {
    Board board;
    for (auto* bus : board.pieces) bus->GetComponent<BoxCollider>()->isTrigger = true;
    PhysicsWorld& world = PhysicsWorld::Of(board.driver.GetEngine());
    float dz = -0.001f;
    for (auto _ : state) {
        dz = -dz;  // back and forth, so the board stays where it was built
        for (auto* bus : board.pieces)
            bus->transform().Translate({0, 0, dz}, Transform::Space::World);
        world.AfterFixedStep();
    }
}
BENCHMARK(BM_ContactStep_AllMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
