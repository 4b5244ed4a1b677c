#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "support/EngineFixture.h"

namespace {

class StepCounter : public Component {
public:
    int fixed = 0;
    int frames = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = Time::DeltaTime();
    }
    void Update(float) override { ++frames; }
};

class Spawner : public Component {
public:
    Handle<StepCounter> spawned;
    void Update(float) override {
        if (!spawned) spawned = &GameObject::Create("Child")->AddComponent<StepCounter>();
    }
};

class EngineTest : public EngineFixture {};

TEST_F(EngineTest, FixedStepsFollowGameTime) {
    // 0.02 s steps: one second gives 50 steps whatever the frame rate; half speed gives half.
    auto& c = GameObject::Create("C")->AddComponent<StepCounter>();
    Driver().StepSeconds(1.0);  // 60 frames
    EXPECT_EQ(c.fixed, 50);
    EXPECT_EQ(c.frames, 60);
    EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);

    Time::SetTimeScale(0.5f);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(c.fixed, 75);
}

TEST_F(EngineTest, ALongStallIsCutShort) {
    // A window dragged for five seconds must not run 250 physics steps at once.
    auto& c = GameObject::Create("C")->AddComponent<StepCounter>();
    GetEngine().Frame(5.0);
    EXPECT_LE(c.fixed, 17);
    EXPECT_LT(Time::Now(), 0.34);
}

TEST_F(EngineTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    // A piece spawned mid-frame is not updated in the frame that made it.
    auto& s = GameObject::Create("S")->AddComponent<Spawner>();
    Driver().StepFrame();
    ASSERT_TRUE(s.spawned);
    EXPECT_EQ(s.spawned->frames, 0);
    Driver().StepFrame();
    EXPECT_EQ(s.spawned->frames, 1);
}

TEST_F(EngineTest, ScriptedTouchesGoThroughTheirPhases) {
    // A tap is seen as Began in one frame and Ended in the next; a drag moves in between.
    Driver().TouchBegin({100, 200});
    Driver().StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Driver().TouchMove({110, 220});
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 20));
    Driver().TouchEnd({110, 220});
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Driver().StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Press and release queued together still take two frames.
    Driver().TouchBegin({5, 5});
    Driver().TouchEnd({5, 5});
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
