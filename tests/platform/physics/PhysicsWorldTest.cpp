#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Notes every contact it hears about, as "<self>+<other>".
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>* log) : log(log) {}
    void OnTriggerEnter(BoxCollider& other) override {
        log->push_back(gameObject().Name() + "+" + other.gameObject().Name());
        if (switchOffOnContact) GetComponent<BoxCollider>()->SetEnabled(false);
        if (destroyOnContact) GameObject::Destroy(&gameObject());
    }
    bool switchOffOnContact = false;
    bool destroyOnContact = false;

private:
    std::vector<std::string>* log;
};

// Drives its object along +x each fixed step while `speed` is set, as a bus drives.
class Mover : public Component {
public:
    float speed = 0;
    void FixedUpdate() override {
        transform().Translate({speed * 0.02f, 0, 0}, Transform::Space::World);
    }
};

class PhysicsWorldTest : public EngineFixture {
protected:
    GameObject* Piece(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(position);
        BoxCollider& c = o->AddComponent<BoxCollider>();
        c.SetSize(size);
        c.isTrigger = trigger;
        o->AddComponent<ContactLog>(&log);
        return o;
    }
    // A bus 1 wide heading for a wall whose near face is at x = 5.
    void BusAndWall(bool busTrigger = true) {
        bus = Piece("bus", {0, 0, 0}, {1, 1, 2}, busTrigger);
        bus->AddComponent<Mover>();
        wall = Piece("WallRight", {10, 0, 0}, {10, 4, 40}, false);
    }
    // Runs exactly one fixed step (and the frame around it).
    void Step() { GetEngine().Frame(TimeState::kFixedDeltaTime); }
    void Drive(float speed) { bus->GetComponent<Mover>()->speed = speed; }
    PhysicsWorld& World() { return PhysicsWorld::Of(GetEngine()); }

    std::vector<std::string> log;
    GameObject* bus = nullptr;
    GameObject* wall = nullptr;
};

using Log = std::vector<std::string>;

// A bus driving into a wall reports the contact once, on both objects, and not again while it
// keeps pushing into the wall or stands there.
TEST_F(PhysicsWorldTest, EnterOnceWhenAMovingBoxReachesAWall) {
    BusAndWall();
    Drive(10);  // 0.2 per step: the faces meet after 22.5 steps
    Driver().StepSeconds(0.4);
    EXPECT_TRUE(log.empty());
    Driver().StepSeconds(0.2);
    EXPECT_EQ(log, (Log{"bus+WallRight", "WallRight+bus"}));
    Driver().StepSeconds(0.5);  // still moving, deeper into the thick wall
    Drive(0);
    Driver().StepSeconds(0.5);  // standing in it
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(World().ContactCount(), 1);
}

// Contacts are reported in fixed steps, right after the step that brought the boxes together.
TEST_F(PhysicsWorldTest, ContactComesInTheStepThatTouches) {
    BusAndWall();
    bus->transform().SetPosition({4.4f, 0, 0});  // 0.1 short of the wall
    Drive(10);
    // The engine runs one fixed step per 0.02 s of game time.
    GetEngine().Frame(0.019);
    EXPECT_TRUE(log.empty());
    GetEngine().Frame(0.002);
    EXPECT_EQ(log.size(), 2u);
}

// After parting, touching again is a new contact.
TEST_F(PhysicsWorldTest, PartingAndTouchingAgainReportsAgain) {
    BusAndWall();
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    ASSERT_EQ(log.size(), 2u);
    bus->transform().SetPosition({3, 0, 0});  // backs away
    Driver().StepSeconds(0.1);
    EXPECT_EQ(World().ContactCount(), 0);
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    EXPECT_EQ(log.size(), 4u);
}

// Two boxes that are not triggers never report; one trigger is enough.
TEST_F(PhysicsWorldTest, OnlyPairsWithATriggerReport) {
    BusAndWall(false);
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    EXPECT_TRUE(log.empty());
    wall->GetComponent<BoxCollider>()->isTrigger = true;
    bus->transform().SetPosition({4.7f, 0, 0});  // a move makes the pair be looked at again
    Step();
    EXPECT_EQ(log.size(), 2u);
}

// A collider switched off while touching reports nothing more, also when it moves on; switched
// on again while still touching, it is a new contact.
TEST_F(PhysicsWorldTest, SwitchedOffMidContactReportsNothingMore) {
    BusAndWall();
    bus->transform().SetPosition({4.6f, 0, 0});
    Drive(10);
    Step();
    ASSERT_EQ(log.size(), 2u);
    bus->GetComponent<BoxCollider>()->SetEnabled(false);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(World().ContactCount(), 0);
    Drive(0);
    bus->GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log.size(), 4u);
}

// Off and on again between two steps (a tap that lets the tunnels look past the bus) keeps the
// contact: no second report.
TEST_F(PhysicsWorldTest, OffAndOnBetweenStepsKeepsTheContact) {
    BusAndWall();
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    ASSERT_EQ(log.size(), 2u);
    BoxCollider* c = bus->GetComponent<BoxCollider>();
    c->SetEnabled(false);
    c->SetEnabled(true);
    bus->SetActive(false);
    bus->SetActive(true);
    Driver().StepSeconds(0.1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(World().ContactCount(), 1);
}

// A listener that switches its collider off at the first wall hears no second wall it touches
// in the same step, and the other side does not hear from it either.
TEST_F(PhysicsWorldTest, SwitchingOffInsideTheCallbackStopsFurtherReports) {
    BusAndWall();
    Piece("WallTop", {4, 0, 1.5f}, {4, 4, 1}, false);  // the bus's corner reaches both
    bus->GetComponent<ContactLog>()->switchOffOnContact = true;
    bus->transform().SetPosition({4.6f, 0, 0.6f});
    Step();
    EXPECT_EQ(log, (Log{"bus+WallRight"}));
}

// A listener that destroys its object on contact is safe, and the object leaves the world at
// the end of the frame.
TEST_F(PhysicsWorldTest, DestroyingInsideTheCallbackIsSafe) {
    BusAndWall();
    bus->GetComponent<ContactLog>()->destroyOnContact = true;
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    EXPECT_EQ(log, (Log{"bus+WallRight"}));
    EXPECT_EQ(World().ColliderCount(), 1);
    Driver().StepSeconds(0.1);
    EXPECT_EQ(World().ContactCount(), 0);
}

// Boxes that never move and were already touching report once when they first appear, and
// colliders on the same object never report each other.
TEST_F(PhysicsWorldTest, StillBoxesAndSameObjectColliders) {
    GameObject* a = Piece("a", {0, 0, 0}, {2, 2, 2}, true);
    a->AddComponent<BoxCollider>().isTrigger = true;  // overlaps its sibling collider fully
    Piece("b", {1.5f, 0, 0}, {2, 2, 2}, false);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(log, (Log{"a+b", "b+a", "a+b", "b+a"}));  // each of a's colliders touches b once
}

// A box turned 45 degrees whose bounds overlap a neighbour's but whose faces do not touch it
// reports nothing; moved closer until a corner touches, it does.
TEST_F(PhysicsWorldTest, TurnedBoxesTouchOnlyWhenTheirFacesMeet) {
    GameObject* turned = Piece("turned", {0, 0, 0}, {2, 2, 2}, true);
    turned->transform().SetLocalEulerAngles({0, 45, 0});        // corner at x = 1.414
    Piece("block", {1.3f + 1, 0, 1.3f + 1}, {2, 2, 2}, false);  // corner (1.3, 1.3) off the face
    Step();
    EXPECT_TRUE(log.empty());
    turned->transform().SetPosition({0, 0, 2.5f});  // its corner now pokes into block
    Step();
    EXPECT_EQ(log.size(), 2u);
}

// Destroying every object (as a scene change does) ends their contacts and empties the world.
TEST_F(PhysicsWorldTest, DestroyedObjectsLeaveTheWorld) {
    BusAndWall();
    bus->transform().SetPosition({4.6f, 0, 0});
    Step();
    ASSERT_EQ(World().ContactCount(), 1);
    for (GameObject* root : GetEngine().ActiveScene().RootObjects()) GameObject::Destroy(root);
    Step();
    EXPECT_EQ(World().ColliderCount(), 0);
    EXPECT_EQ(World().ContactCount(), 0);
}

}  // namespace
