#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateFields.h"
#include "support/EngineFixture.h"

namespace {

class TestMarker : public Component {
public:
    std::string label;
    bool awokeWithChildren = false;
    void Load(TemplateFields& f) override { label = f.String("label", "none"); }
    void Awake() override { awokeWithChildren = gameObject().ChildCount() > 0; }
};

HeadlessDriver::Options FixtureRoot() {
    HeadlessDriver::Options o;
    o.resourcesRoot = std::string(BUSPIER_TEST_FIXTURES) + "/platform";
    return o;
}

class SceneTest : public EngineFixture {
protected:
    SceneTest() : EngineFixture(FixtureRoot()) {
        ComponentRegistry::Register<TestMarker>("TestMarker");
    }
};

TEST_F(SceneTest, LoadingASceneReplacesTheCurrentOneButKeepsPersistentObjects) {
    // Music and profile carriers survive every scene change; scene objects do not.
    ASSERT_TRUE(Driver().LoadScene("First"));
    GameObject* keeper = GameObject::Create("AudioSource");
    GameObject::DontDestroyOnLoad(keeper);
    Handle<GameObject> board(GameObject::Find("Board"));
    ASSERT_TRUE(board);

    SceneManager::LoadScene("Second");
    EXPECT_TRUE(board);  // the load waits for the end of the frame
    Driver().StepFrame();
    EXPECT_FALSE(board);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(GameObject::Find("AudioSource"), keeper);
    EXPECT_NE(GameObject::Find("Bus"), nullptr);
    EXPECT_EQ(GameObject::Find("Title"), nullptr);
}

// What a long session watches: the frame that ran a load says so, and the objects and
// components of the scene it replaced are no longer alive once it has run. Going back to the
// first scene brings the counts back to what they were.
TEST_F(SceneTest, ASceneLoadIsToldToTheFrameObserverAndLeavesNothingAlive) {
    std::vector<bool> loaded;
    Driver().SetFrameObserver([&](const HeadlessDriver::FrameReport& r) {
        EXPECT_GE(r.realSeconds, 0);
        loaded.push_back(r.loadedScene);
    });
    ASSERT_TRUE(Driver().LoadScene("First"));
    Driver().StepFrame();
    const long long objects = GameObject::LiveCount(), components = Component::LiveCount();
    SceneManager::LoadScene("Second");
    Driver().StepFrame();
    Driver().StepFrame();
    EXPECT_NE(GameObject::LiveCount(), objects);
    SceneManager::LoadScene("First");
    Driver().StepFrame();
    EXPECT_EQ(loaded, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(GameObject::LiveCount(), objects);
    EXPECT_EQ(Component::LiveCount(), components);
    GameObject::Destroy(GameObject::Find("Board"));
    EXPECT_EQ(GameObject::LiveCount(), objects);  // destroyed at the end of the frame
    Driver().StepFrame();
    EXPECT_LT(GameObject::LiveCount(), objects);
    EXPECT_LT(Component::LiveCount(), components);
    Driver().SetFrameObserver(nullptr);
}

TEST_F(SceneTest, ABadSceneFileLogsOneErrorAndTheGameGoesOn) {
    // A malformed or missing scene names the file and keeps the scene that was running.
    ASSERT_TRUE(Driver().LoadScene("First"));
    struct Case {
        const char* scene;
        const char* message;
    };
    for (const Case& c : {Case{"Broken", "Scene/Broken is malformed"},
                          Case{"NotAScene", "Scene/NotAScene: a scene needs"},
                          Case{"Missing", "Scene/Missing not found"}}) {
        Logs().Clear();
        SceneManager::LoadScene(c.scene);
        Driver().StepFrame();
        EXPECT_EQ(Logs().Count(LogLevel::Error), 1) << c.scene;
        EXPECT_TRUE(Logs().Contains(c.message)) << c.scene;
        EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
        EXPECT_NE(GameObject::Find("Board"), nullptr);
    }
}

TEST_F(SceneTest, TemplatesBuildWholeTreesBeforeAwake) {
    // A prefab's components read their settings, and Awake sees the finished tree.
    GameObject* parent = GameObject::Create("BusParent");
    GameObject* bus = Resources::Instantiate("Prefab/Bus", parent, {1, 0, 2}, {0, 90, 0});
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->Parent(), parent);
    EXPECT_EQ(bus->GetComponent<TestMarker>()->label, "bus");
    EXPECT_TRUE(bus->GetComponent<TestMarker>()->awokeWithChildren);
    EXPECT_NEAR(bus->transform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(bus->transform().EulerAngles().y, 90.0f, 1e-3f);
    GameObject* seat = bus->FindChild("LeaveOffset/offset");
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(seat->ActiveSelf());
    EXPECT_EQ(seat->GetComponent<TestMarker>()->label, "seat");

    // Each instance is its own tree.
    GameObject* second = Resources::Instantiate("Prefab/Bus", parent);
    EXPECT_NE(second->FindChild("Ray0"), bus->FindChild("Ray0"));
}

TEST_F(SceneTest, BadTemplateDataIsReportedAndSkipped) {
    // Unknown types and keys, and values of the wrong type, each log one line; the rest is built.
    GameObject* odd = Resources::Instantiate("Prefab/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(odd->FindChild("StillBuilt"), nullptr);
    EXPECT_EQ(odd->GetComponent<TestMarker>()->label, "none");
    EXPECT_TRUE(Logs().Contains("unknown component type \"NoSuchType\""));
    EXPECT_TRUE(Logs().Contains("unknown key \"colour\""));
    EXPECT_TRUE(Logs().Contains("unknown key \"speling\""));
    EXPECT_TRUE(Logs().Contains("\"label\" should be a text"));
    // Each line names the file and the place in it.
    EXPECT_TRUE(Logs().Contains("Prefab/Odd: Odd: unknown component type \"NoSuchType\""));
    EXPECT_TRUE(Logs().Contains("Prefab/Odd: Odd: unknown key \"colour\""));
    EXPECT_TRUE(Logs().Contains("Prefab/Odd: Odd/TestMarker: unknown key \"speling\""));
    EXPECT_TRUE(Logs().Contains("Prefab/Odd: Odd/TestMarker: \"label\" should be a text"));

    EXPECT_EQ(Resources::Instantiate("Prefab/Loop"), nullptr);
    EXPECT_TRUE(Logs().Contains("nest deeper"));
    EXPECT_EQ(Resources::Instantiate("Prefab/Nowhere"), nullptr);
}

TEST_F(SceneTest, ResourcePathsStayInsideTheRoot) {
    // A path that climbs out of the resources folder is simply not found.
    EXPECT_FALSE(Resources::LoadText("../platform/Scene/First").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    EXPECT_TRUE(Resources::LoadText("Scene/First").has_value());
}

}  // namespace
