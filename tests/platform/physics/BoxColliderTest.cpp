#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/templates/TemplateLoader.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace {

class BoxColliderTest : public EngineFixture {};

// A template's collider gets its centre, size, trigger flag and enabled flag, and is hit where
// they place it.
TEST_F(BoxColliderTest, TemplateSettingsPlaceTheBox) {
    GameObject* o = TemplateLoader::Instantiate(nlohmann::json::parse(R"({
        "name": "bus3", "position": [0, 0, 10],
        "components": [{"type": "BoxCollider", "center": [0, 0.5, 1], "size": [1, 1, 4],
                        "isTrigger": true}]})"),
                                                nullptr, "test");
    ASSERT_TRUE(o);
    BoxCollider* c = o->GetComponent<BoxCollider>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isTrigger);
    EXPECT_EQ(c->Size(), glm::vec3(1, 1, 4));
    auto hit = Physics::Raycast({0, 0.5f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9, 1e-5f);  // centre z 11, half length 2

    TemplateLoader::Instantiate(nlohmann::json::parse(R"({"name": "off", "position": [0, 0, 5],
        "components": [{"type": "BoxCollider", "enabled": false}]})"),
                                nullptr, "test");
    EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1})->collider, c);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
}

// A negative size is read as its absolute value, with one warning.
TEST_F(BoxColliderTest, NegativeSizeWarns) {
    GameObject* o = TemplateLoader::Instantiate(nlohmann::json::parse(R"({"name": "odd",
        "components": [{"type": "BoxCollider", "size": [-2, 1, 1]}]})"),
                                                nullptr, "test");
    EXPECT_EQ(o->GetComponent<BoxCollider>()->Size(), glm::vec3(2, 1, 1));
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "BoxCollider"), 1);
}

// A flat box (a tap plane of no thickness) is still hit from either side; a box scaled to
// nothing is never hit and never touches.
TEST_F(BoxColliderTest, FlatAndVanishedBoxes) {
    GameObject* plane = GameObject::Create("plane");
    plane->AddComponent<BoxCollider>().SetSize({10, 0, 10});
    auto down = Physics::Raycast({1, 5, 1}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 5, 1e-3f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(down->normal, glm::vec3(0, 1, 0), 1e-5f)));
    EXPECT_TRUE(Physics::Raycast({1, -5, 1}, {0, 1, 0}));

    plane->transform().SetLocalScale(glm::vec3(0));
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, {0, -1, 0}));
    EXPECT_TRUE(plane->GetComponent<BoxCollider>()->WorldBox().degenerate);
}

// A box under a turned parent with a non-uniform scale is skewed; rays still meet its true
// faces (a shape no rotation of an upright box could give).
TEST_F(BoxColliderTest, SkewedBoxUnderATurnedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({4, 1, 1});
    GameObject* child = GameObject::Create("child", parent);
    child->transform().SetLocalEulerAngles({0, 45, 0});
    child->AddComponent<BoxCollider>();
    // The child's unit box turned 45 degrees, then stretched 4x along x: a rhombus in x-z with
    // corners at x = +-4 * 0.7071 and z = +-0.7071.
    const float cornerX = 4 * std::sqrt(0.5f);
    auto hit = Physics::Raycast({-10, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -cornerX, 1e-4f);
    // Halfway up the rhombus's edge, at z = 0.3536, the face lies at x = -cornerX / 2.
    hit = Physics::Raycast({-10, 0, std::sqrt(0.5f) / 2}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -cornerX / 2, 1e-4f);
}

}  // namespace
