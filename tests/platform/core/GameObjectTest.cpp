#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Records the phases it goes through, in order, into a journal that outlives the engine (the
// engine's teardown still calls OnDisable and OnDestroy).
class Recorder : public Component {
public:
    explicit Recorder(Journal journal, std::string id = "")
        : journal(std::move(journal)), id(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* phase) { journal->push_back(id.empty() ? phase : id + ":" + phase); }
    Journal journal;
    std::string id;
};

// Destroys a list of objects from inside Update, as gameplay code does mid-frame.
class Destroyer : public Component {
public:
    std::vector<GameObject*> targets;
    void Update(float) override {
        for (GameObject* t : targets) GameObject::Destroy(t);
        targets.clear();
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update(float) override { ++updates; }
};

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class GameObjectTest : public EngineFixture {};

TEST_F(GameObjectTest, FindsChildrenByPathIncludingInactiveOnes) {
    // Screens find their elements by child paths such as "OpenAnim/bg/LeftBtn/CoinText".
    GameObject* view = GameObject::Create("StartView");
    GameObject* anim = GameObject::Create("OpenAnim", view);
    GameObject* bg = GameObject::Create("bg", anim);
    GameObject* btn = GameObject::Create("LeftBtn", bg);
    GameObject* coin = GameObject::Create("CoinText", btn);
    bg->SetActive(false);

    EXPECT_EQ(view->FindChild("OpenAnim/bg/LeftBtn/CoinText"), coin);
    EXPECT_EQ(view->FindChild("OpenAnim/bg"), bg);
    EXPECT_EQ(view->FindChild("OpenAnim/missing/LeftBtn"), nullptr);
    EXPECT_EQ(view->FindChild(""), view);
    EXPECT_EQ(coin->Path(), "StartView/OpenAnim/bg/LeftBtn/CoinText");
    // The global search sees only active objects.
    EXPECT_EQ(GameObject::Find("CoinText"), nullptr);
    EXPECT_EQ(GameObject::Find("OpenAnim"), anim);
    bg->SetActive(true);
    EXPECT_EQ(GameObject::Find("StartView/OpenAnim/bg/LeftBtn/CoinText"), coin);
}

TEST_F(GameObjectTest, FindsByTagAcrossScenes) {
    // The main camera is found by tag; persistent objects are searched too.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    GameObject* keeper = GameObject::Create("AudioSource");
    keeper->SetTag("Keeper");
    GameObject::DontDestroyOnLoad(keeper);

    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), cam);
    EXPECT_EQ(GameObject::FindWithTag("Keeper"), keeper);
    cam->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
}

TEST_F(GameObjectTest, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
    // An Update that destroys later siblings must not break the walk; the victims are not
    // updated again and disappear at the end of the frame.
    auto journal = std::make_shared<std::vector<std::string>>();
    GameObject* killer = GameObject::Create("Killer");
    auto& destroyer = killer->AddComponent<Destroyer>();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>(journal, "v");
    GameObject* child = GameObject::Create("VictimChild", victim);
    child->AddComponent<Recorder>(journal, "c");
    Handle<GameObject> victimHandle(victim);
    Handle<GameObject> childHandle(child);

    Driver().StepFrame();  // both start and update once
    journal->clear();
    destroyer.targets = {victim};
    Driver().StepFrame();

    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(*journal, (std::vector<std::string>{"v:OnDisable", "c:OnDisable", "v:OnDestroy",
                                                 "c:OnDestroy"}));
}

TEST_F(GameObjectTest, HandlesGoEmptyOnlyWhenTheObjectIsReallyGone) {
    // A destroyed object stays reachable until the frame ends, then every handle is empty.
    GameObject* bus = GameObject::Create("Bus");
    auto& counter = bus->AddComponent<Counter>();
    Handle<GameObject> busHandle(bus);
    Handle<Counter> counterHandle(&counter);

    GameObject::Destroy(bus);
    EXPECT_TRUE(busHandle);
    EXPECT_TRUE(bus->IsDestroying());
    GameObject::Destroy(bus);  // a second call is harmless
    Driver().StepFrame();
    EXPECT_FALSE(busHandle);
    EXPECT_FALSE(counterHandle);
    EXPECT_EQ(busHandle.Get(), nullptr);
}

TEST_F(GameObjectTest, ComponentDestroyRemovesOnlyThatComponent) {
    // Destroying a component leaves its object and the other components alone.
    GameObject* obj = GameObject::Create("Obj");
    auto& a = obj->AddComponent<Counter>();
    obj->AddComponent<Destroyer>();
    Handle<Counter> ha(&a);
    Component::Destroy(&a);
    EXPECT_EQ(obj->GetComponent<Counter>(), nullptr);  // already invisible to lookups
    Driver().StepFrame();
    EXPECT_FALSE(ha);
    EXPECT_NE(obj->GetComponent<Destroyer>(), nullptr);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPose) {
    // A bus moved under a rotated, scaled slot keeps where it is in the world.
    GameObject* slot = GameObject::Create("Slot");
    slot->transform().SetLocalPosition({5, 0, 3});
    slot->transform().SetLocalEulerAngles({0, 90, 0});
    slot->transform().SetLocalScale({2, 2, 2});
    GameObject* bus = GameObject::Create("Bus");
    bus->transform().SetLocalPosition({1, 2, 3});
    bus->transform().SetLocalEulerAngles({0, 30, 0});
    const glm::vec3 pos = bus->transform().Position();
    const glm::vec3 fwd = bus->transform().Forward();

    bus->SetParent(slot);
    EXPECT_TRUE(Near(bus->transform().Position(), pos));
    EXPECT_TRUE(Near(bus->transform().Forward(), fwd));
    EXPECT_TRUE(Near(bus->transform().LossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(bus->transform().LocalScale(), {0.5f, 0.5f, 0.5f}));

    bus->SetParent(nullptr);
    EXPECT_TRUE(Near(bus->transform().Position(), pos));
    EXPECT_EQ(bus->Parent(), nullptr);

    // Without keeping the world pose, the local values stay and the world moves.
    bus->SetParent(slot, false);
    EXPECT_TRUE(Near(bus->transform().LocalPosition(), pos));
    EXPECT_FALSE(Near(bus->transform().Position(), pos));
}

TEST_F(GameObjectTest, WorldValuesComposeThroughTheParentChain) {
    // +90 degrees about y turns forward (+z) into right (+x), as the board's frame expects.
    GameObject* root = GameObject::Create("Root");
    root->transform().SetLocalEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child->transform().Position(), {1, 0, 0}));
    EXPECT_TRUE(Near(root->transform().Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child->transform().InverseTransformPoint({1, 0, 0}), {0, 0, 0}));
    EXPECT_NEAR(child->transform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(GameObjectTest, CachedWorldPoseFollowsEveryChangeAbove) {
    // World values are read (and cached) before each change, so a cache that missed a change
    // anywhere up the chain would answer with the old pose.
    GameObject* board = GameObject::Create("Board");
    GameObject* bus = GameObject::Create("Bus", board);
    GameObject* seat = GameObject::Create("Seat", bus);
    GameObject* other = GameObject::Create("Other");
    seat->transform().SetLocalPosition({0, 0, 1});
    other->transform().SetLocalPosition({10, 0, 0});
    Transform& t = seat->transform();
    EXPECT_TRUE(Near(t.Position(), {0, 0, 1}));
    const std::uint64_t stamp = t.WorldStamp();

    other->transform().SetLocalPosition({11, 0, 0});  // not above the seat
    EXPECT_EQ(t.WorldStamp(), stamp);

    board->transform().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Near(t.Position(), {5, 0, 1}));
    EXPECT_NE(t.WorldStamp(), stamp);

    bus->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.Position(), {6, 0, 0}));
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.InverseTransformPoint({6, 0, 0}), {0, 0, 0}));

    board->transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(t.Position(), {7, 0, 0}));
    EXPECT_TRUE(Near(t.InverseTransformPoint({7, 0, 0}), {0, 0, 0}));

    // A new parent moves the whole branch, keeping local values when asked to.
    bus->SetParent(other, false);
    EXPECT_TRUE(Near(t.Position(), {12, 0, 0}));
    other->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(t.Position(), {1, 0, 0}));
    bus->SetParent(nullptr, false);
    EXPECT_TRUE(Near(t.Position(), {1, 0, 0}));
    other->transform().SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(Near(t.Position(), {1, 0, 0}));
}

TEST_F(GameObjectTest, SettingThePoseAlreadySetKeepsTheCacheAndAnyOtherBitsDoNot) {
    // Faces turned to a still camera are set the same every step and keep their cached pose;
    // a value one float step away, or a zero of the other sign, is a change all the same.
    struct Case {
        const char* what;
        void (*set)(Transform& t, float x);
    };
    const Case cases[] = {
        {"local position", [](Transform& t, float x) { t.SetLocalPosition({x, 0, 1}); }},
        {"world position", [](Transform& t, float x) { t.SetPosition({x, 2, 1}); }},
        {"local rotation",
         [](Transform& t, float x) { t.SetLocalRotation(glm::quat(0.8f, x, 0.6f, 0)); }},
        {"world rotation", [](Transform& t, float x) { t.SetRotation(glm::quat(0.6f, 0, 0.8f, x)); }},
        {"local euler angles", [](Transform& t, float x) { t.SetLocalEulerAngles({x, 30, 0}); }},
        {"local scale", [](Transform& t, float x) { t.SetLocalScale({x, 1, 1}); }},
    };
    GameObject* board = GameObject::Create("Board");
    board->transform().SetLocalPosition({1, 0, 0});
    GameObject* bus = GameObject::Create("Bus", board);
    GameObject* seat = GameObject::Create("Seat", bus);
    seat->transform().SetLocalPosition({0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(bus->transform(), 0.5f);
        const std::uint64_t stamp = seat->transform().WorldStamp();
        c.set(bus->transform(), 0.5f);
        EXPECT_EQ(seat->transform().WorldStamp(), stamp);
        c.set(bus->transform(), std::nextafter(0.5f, 1.0f));
        EXPECT_NE(seat->transform().WorldStamp(), stamp);
    }
    bus->transform().SetLocalPosition({0, 0, 0});
    const std::uint64_t stamp = seat->transform().WorldStamp();
    bus->transform().SetLocalPosition({-0.0f, 0, 0});
    EXPECT_NE(seat->transform().WorldStamp(), stamp);
}

TEST_F(GameObjectTest, PointsGoThroughPosesToTheBitsOfTheMatrixProducts) {
    // Points are carried through poses by shorter sums than glm's products, in the same order:
    // a piece set where it stood must come out where it stood, not a hair away.
    GameObject* board = GameObject::Create("Board");
    board->transform().SetLocalPosition({-1.2f, 0.3f, -2.4f});
    board->transform().SetLocalEulerAngles({10, -45.3f, 5});
    board->transform().SetLocalScale({0.9f, 1.1f, 0.9f});
    GameObject* bus = GameObject::Create("Bus", board);
    const glm::vec3 points[] = {{0, 0, 0}, {1.6f, 0, 6}, {-3.25f, 0.5f, 7.75f}, {1e-3f, -2, 1e4f}};
    auto same = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const glm::vec3& p : points) {
        const Transform& t = board->transform();
        EXPECT_TRUE(same(t.TransformPoint(p), glm::vec3(t.LocalToWorldMatrix() * glm::vec4(p, 1))));
        EXPECT_TRUE(
            same(t.InverseTransformPoint(p), glm::vec3(t.WorldToLocalMatrix() * glm::vec4(p, 1))));
        const glm::mat4& parent = t.LocalToWorldMatrix();
        const glm::vec3 expected = glm::mat3(parent) * p + glm::vec3(parent[3]);
        bus->transform().SetLocalPosition(p);  // computed afresh from the parent
        EXPECT_TRUE(same(bus->transform().Position(), expected));
        bus->transform().SetLocalPosition(p + glm::vec3(1));
        (void)bus->transform().Position();
        bus->transform().SetLocalPosition(p);  // moved along from a fresh pose
        EXPECT_TRUE(same(bus->transform().Position(), expected));
    }
}

TEST_F(GameObjectTest, EulerAnglesRoundTrip) {
    // Euler angles written and read back give the same rotation.
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 315, 0}, {80, 190, 5}, {350, 45, 270}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = MathUtil::Euler(e);
        const glm::quat back = MathUtil::Euler(MathUtil::ToEuler(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(GameObjectTest, ActivationRunsPhasesInOrder) {
    // Awake once on first activation, OnEnable/OnDisable on each change, Start before Update.
    auto journal = std::make_shared<std::vector<std::string>>();
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* obj = GameObject::Create("Obj", parent);
    obj->AddComponent<Recorder>(journal);
    EXPECT_TRUE(journal->empty());  // nothing wakes under an inactive parent

    parent->SetActive(true);
    Driver().StepFrame();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(*journal, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update",
                                                 "OnDisable", "OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentsAreNotUpdated) {
    // A disabled component keeps its state but gets no Update.
    GameObject* obj = GameObject::Create("Obj");
    auto& counter = obj->AddComponent<Counter>();
    Driver().StepFrames(2);
    counter.SetEnabled(false);
    Driver().StepFrames(3);
    EXPECT_EQ(counter.updates, 2);
    counter.SetEnabled(true);
    Driver().StepFrame();
    EXPECT_EQ(counter.updates, 3);
}

TEST_F(GameObjectTest, EveryChangeInABranchReachesTheWalk) {
    // The walk reuses each branch's list while nothing in that branch changed; a change deep in
    // a branch, or inside a hidden branch, must still be seen by the next frame.
    GameObject* board = GameObject::Create("Board");
    GameObject* bus = GameObject::Create("Bus", board);
    GameObject* seat = GameObject::Create("Seat", bus);
    GameObject* queue = GameObject::Create("Queue");
    auto& inQueue = queue->AddComponent<Counter>();
    Driver().StepFrame();

    auto& rider = seat->AddComponent<Counter>();  // added under a branch already walked
    Driver().StepFrame();
    EXPECT_EQ(rider.updates, 1);

    bus->SetActive(false);
    auto& hidden = seat->AddComponent<Counter>();  // added while the branch is hidden
    rider.SetEnabled(false);
    Driver().StepFrame();
    EXPECT_EQ(hidden.updates, 0);
    bus->SetActive(true);
    Driver().StepFrame();
    EXPECT_EQ(hidden.updates, 1);
    EXPECT_EQ(rider.updates, 1);

    seat->SetParent(queue);  // moved from one branch to another: walked once per frame
    Driver().StepFrame();
    EXPECT_EQ(hidden.updates, 2);
    bus->SetActive(false);
    Driver().StepFrame();
    EXPECT_EQ(hidden.updates, 3);

    GameObject::Destroy(seat);
    Driver().StepFrames(2);
    EXPECT_EQ(inQueue.updates, 8);
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    // Views are moved to the last place among their siblings so they draw on top.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* a = GameObject::Create("A", canvas);
    GameObject* b = GameObject::Create("B", canvas);
    GameObject* c = GameObject::Create("C", canvas);
    a->SetAsLastSibling();
    EXPECT_EQ(canvas->GetChild(0), b);
    EXPECT_EQ(canvas->GetChild(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(canvas->GetChild(0), c);
    EXPECT_EQ(a->SiblingIndex(), 2);
}

}  // namespace
