#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <cfloat>
#include <random>
#include <string>
#include <vector>

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class PhysicsTest : public EngineFixture {
protected:
    BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                     glm::vec3 euler = glm::vec3(0), GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalEulerAngles(euler);
        BoxCollider& c = o->AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().Name() : "<none>";
    }
};

// A box turned 45 degrees about y is hit on its slanted face, at the corner-cut distance.
TEST_F(PhysicsTest, RotatedBoxIsHitOnItsSlantedFace) {
    Box("diamond", {0, 0, 10}, {2, 2, 2}, {0, 45, 0});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Seen along z the turned box is a diamond whose near corner is sqrt(2) in front of the centre.
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Near(hit->point, {0, 0, 10 - std::sqrt(2.0f)}));
    // Just off the corner the hit point lies on the face (x + z = const), with its normal.
    hit = Physics::Raycast({0.5f, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x + (10 - hit->point.z), std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Near(hit->normal, glm::normalize(glm::vec3(1, 0, -1))));
    // Beside the diamond's widest point the ray misses, though the unturned box would be hit.
    EXPECT_FALSE(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1}));
}

// A box placed by a rotated, scaled parent is hit where the whole chain puts it.
TEST_F(PhysicsTest, ParentRotationAndScaleMoveTheBox) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({5, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});  // local +z -> world +x
    parent->transform().SetLocalScale({2, 2, 2});
    Box("child", {0, 0, 3}, {1, 1, 1}, {}, parent);  // world centre (11, 0, 0), 2 units wide
    auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "child");
    EXPECT_NEAR(hit->distance, 10, 1e-4f);
    EXPECT_TRUE(Near(hit->normal, {-1, 0, 0}));
}

// Three boxes in a row: the nearest is reported, whatever order they were made in.
TEST_F(PhysicsTest, NearestOfThreeBoxesInARow) {
    Box("far", {0, 0, 9});
    Box("near", {0, 0, 3});
    Box("middle", {0, 0, 6});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    // From the other end the far one is nearest.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 20}, {0, 0, -1})), "far");
}

// Disabled colliders, inactive objects and children of inactive parents are never hit; they
// are hit again once switched back on.
TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreSkipped) {
    BoxCollider& first = Box("first", {0, 0, 2});
    BoxCollider& second = Box("second", {0, 0, 4});
    GameObject* holder = GameObject::Create("holder");
    Box("third", {0, 0, 6}, glm::vec3(1), {}, holder);
    Box("last", {0, 0, 8});

    first.SetEnabled(false);
    second.gameObject().SetActive(false);
    holder->SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "last");

    holder->SetActive(true);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "third");
    first.SetEnabled(true);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "first");
}

// A collider added switched off, on an inactive object, never joins until it is switched on.
TEST_F(PhysicsTest, ColliderCreatedInactiveIsNotHit) {
    GameObject* o = GameObject::Create("sleeper");
    o->SetActive(false);
    o->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    o->SetActive(true);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, -5}, {0, 0, 1})), "sleeper");
}

// A ray that starts inside a box passes through it and reports the next box; a ray that starts
// inside a box with nothing beyond hits nothing.
TEST_F(PhysicsTest, RayStartingInsideABoxIgnoresThatBox) {
    Box("self", {0, 0, 0}, {2, 2, 4});
    EXPECT_FALSE(Physics::Raycast({0, 0, 1}, {0, 0, 1}));
    Box("ahead", {0, 0, 10});
    auto hit = Physics::Raycast({0, 0, 1}, {0, 0, 1});
    EXPECT_EQ(NameOf(hit), "ahead");
    EXPECT_NEAR(hit->distance, 8.5f, 1e-5f);
    // Starting on the surface counts as inside too: a piece casting from its own front face.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 2}, {0, 0, 1})), "ahead");
}

// The distance limit is inclusive, and bad rays hit nothing.
TEST_F(PhysicsTest, DistanceLimitAndBadRays) {
    Box("target", {0, 0, 5.5f});  // near face at z = 5
    struct Case {
        const char* what;
        glm::vec3 direction;
        float maxDistance;
        bool hits;
    } cases[] = {
        {"short of the face", {0, 0, 1}, 4.9f, false},
        {"exactly at the face", {0, 0, 1}, 5.0f, true},
        {"unlimited", {0, 0, 1}, Physics::kInfinity, true},
        {"direction not unit length", {0, 0, 7}, 100, true},
        {"zero direction", {0, 0, 0}, 100, false},
        {"negative distance", {0, 0, 1}, -1, false},
        {"NaN direction", {NAN, 0, 1}, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, c.direction, c.maxDistance).has_value(), c.hits)
            << c.what;
    }
}

// A ray that runs exactly along a box's face plane, or exactly on an axis the ray does not move
// along, is decided without NaNs.
TEST_F(PhysicsTest, RaysAlongFacePlanes) {
    Box("box", {0, 0, 5});                                   // x and y in [-0.5, 0.5]
    EXPECT_TRUE(Physics::Raycast({0.5f, 0, 0}, {0, 0, 1}));  // grazing the right face
    EXPECT_FALSE(Physics::Raycast({0.5001f, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0.5f, 0.5f, 0}, {0, 0, 1}));  // along an edge
}

// Moving, resizing or reparenting between two casts is seen by the second cast.
TEST_F(PhysicsTest, CastsSeeChangesMadeBetweenThem) {
    BoxCollider& box = Box("box", {0, 0, 5});
    ASSERT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-5f);

    box.transform().SetPosition({0, 0, 8});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-5f);

    box.SetSize({1, 1, 3});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 6.5f, 1e-5f);

    box.SetCenter({0, 0, -1});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 5.5f, 1e-5f);

    // A parent moved after the child was placed carries the child along.
    GameObject* parent = GameObject::Create("parent");
    box.gameObject().SetParent(parent, false);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 5.5f, 1e-5f);
    parent->transform().SetLocalPosition({0, 0, 10});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 15.5f, 1e-5f);
}

// A destroyed collider is still hit until the end of its frame, then never again.
TEST_F(PhysicsTest, DestroyedColliderLeavesAtTheEndOfTheFrame) {
    BoxCollider& box = Box("doomed", {0, 0, 5});
    GameObject::Destroy(&box.gameObject());
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "doomed");
    Driver().StepFrame();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Two boxes at the same distance: the one enabled first wins, every time.
TEST_F(PhysicsTest, TiesGoToTheColliderEnabledFirst) {
    Box("left", {-0.25f, 0, 5});
    Box("right", {0.25f, 0, 5});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "left");
}

// With no collider anywhere a cast simply misses.
TEST_F(PhysicsTest, EmptyWorldMisses) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Random boxes and random rays: the cast finds exactly what testing every box one by one finds,
// whatever the layout (turned in all axes, nested, far apart, overlapping) and the ray (straight
// down, along an axis, long or short), and while boxes move between casts: inching within their
// cells, jumping across the board or out of it, moved by their parent, squashed flat.
TEST_F(PhysicsTest, AgreesWithTestingEveryBox) {
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    std::vector<BoxCollider*> all;
    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetLocalEulerAngles({0, 30, 0});
    holder->transform().SetLocalScale({1.5f, 1, 0.8f});
    for (int i = 0; i < 80; ++i) {
        const float spread = i < 70 ? 8.0f : 200.0f;  // a few far away stretch the grid
        BoxCollider& c =
            Box("b" + std::to_string(i),
                {uniform(-spread, spread), uniform(-1, 3), uniform(-spread, spread)},
                {uniform(0.2f, 3), uniform(0.2f, 2), uniform(0.2f, 4)},
                {uniform(0, 360), uniform(0, 360), uniform(0, 360)}, i % 5 == 0 ? holder : nullptr);
        all.push_back(&c);
    }
    const glm::vec3 fixedDirections[] = {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    int hits = 0;
    for (int r = 0; r < 600; ++r) {
        if (r % 20 == 19) {
            Transform& t = all[static_cast<size_t>(r) % all.size()]->transform();
            switch (r / 20 % 5) {
                case 0: t.Translate({0.01f, 0, 0.01f}, Transform::Space::World); break;
                case 1: t.SetPosition({uniform(-10, 10), uniform(-1, 3), uniform(-10, 10)}); break;
                case 2: t.SetPosition({uniform(300, 400), 0, 0}); break;
                case 3: holder->transform().Rotate({0, 7, 0}); break;
                case 4: t.SetLocalScale({t.LocalScale().x, 0, 0}); break;
            }
        }
        const glm::vec3 origin(uniform(-12, 12), uniform(-3, 8), uniform(-12, 12));
        glm::vec3 direction = r % 10 < 4
                                  ? fixedDirections[r % 4]
                                  : glm::vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        direction = Ray::Normalized(direction);
        if (direction == glm::vec3(0)) continue;
        const float maxDistance = r % 3 == 0 ? uniform(1, 10) : Physics::kInfinity;
        BoxCollider* expected = nullptr;
        float expectedDistance = 0;
        for (BoxCollider* c : all) {
            auto h = c->WorldBox().Raycast(origin, direction, std::min(maxDistance, FLT_MAX));
            if (h && (!expected || h->distance < expectedDistance)) {
                expected = c;
                expectedDistance = h->distance;
            }
        }
        auto hit = Physics::Raycast(origin, direction, maxDistance);
        ASSERT_EQ(hit ? hit->collider : nullptr, expected) << "ray " << r;
        if (hit) {
            EXPECT_FLOAT_EQ(hit->distance, expectedDistance) << "ray " << r;
            ++hits;
        }
    }
    EXPECT_GT(hits, 60);  // the layout is dense enough that the check means something
}

}  // namespace
