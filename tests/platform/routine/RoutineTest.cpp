#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "support/EngineFixture.h"

#include <vector>

namespace {

class Waiter : public Component {
public:
    long long resumedFrame = -1;
    int steps = 0;
    bool flag = false;
    std::vector<int>* order = nullptr;

    Routine WaitThenMark(double seconds) {
        co_await WaitSeconds(seconds);
        resumedFrame = Time::FrameCount();
    }
    Routine Ticks() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine WaitFlag() {
        co_await Until([this] { return flag; });
        resumedFrame = Time::FrameCount();
    }
    Routine Inner(int id) {
        order->push_back(id);
        co_await WaitSeconds(0.1);
        order->push_back(id + 1);
    }
    Routine Outer() {
        order->push_back(0);
        co_await Inner(10);
        order->push_back(1);
        co_await Inner(20);
        order->push_back(2);
    }
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame();
        self->Stop();
        ++steps;
        co_await NextFrame();
        ++steps;  // never reached
    }
};

class RoutineTest : public EngineFixture {
protected:
    Waiter& MakeWaiter() { return GameObject::Create("W")->AddComponent<Waiter>(); }
};

TEST_F(RoutineTest, WaitResumesOnTheFrameTheTimeIsReached) {
    // At 60 frames a second, a 1.5 s wait started in frame N resumes in frame N + 90.
    Waiter& w = MakeWaiter();
    Driver().StepFrames(3);
    const long long start = Time::FrameCount();
    w.StartRoutine(w.WaitThenMark(1.5));
    Driver().StepFrames(89);
    EXPECT_EQ(w.resumedFrame, -1);
    Driver().StepFrame();
    EXPECT_EQ(w.resumedFrame, start + 90);
}

TEST_F(RoutineTest, WaitsUseScaledGameTime) {
    // With the game at half speed, a 1 s wait takes 2 s of real time; at zero it never ends.
    Waiter& w = MakeWaiter();
    Time::SetTimeScale(0.5f);
    w.StartRoutine(w.WaitThenMark(1.0));
    Driver().StepSeconds(1.9);
    EXPECT_EQ(w.resumedFrame, -1);
    Driver().StepSeconds(0.15);
    EXPECT_NE(w.resumedFrame, -1);

    Waiter& frozen = MakeWaiter();
    Time::SetTimeScale(0);
    frozen.StartRoutine(frozen.WaitThenMark(0.1));
    Driver().StepSeconds(5);
    EXPECT_EQ(frozen.resumedFrame, -1);
}

TEST_F(RoutineTest, ARoutineDiesWithItsOwner) {
    // Destroying the owner ends its routines; they never run again.
    Waiter& w = MakeWaiter();
    RoutineHandle h = w.StartRoutine(w.Ticks());
    Driver().StepFrames(3);
    EXPECT_EQ(w.steps, 4);  // once at start, then once per frame
    EXPECT_TRUE(h.IsRunning());
    GameObject::Destroy(&w.gameObject());
    Driver().StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(GetEngine().Routines().Count(), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    // Hiding a view ends its countdowns, and an inactive object cannot start one.
    Waiter& w = MakeWaiter();
    RoutineHandle h = w.StartRoutine(w.Ticks());
    w.gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    RoutineHandle none = w.StartRoutine(w.Ticks());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "inactive"), 1);
}

TEST_F(RoutineTest, StoppingThroughTheHandle) {
    // A stopped routine does not resume, also when it stops itself mid-step.
    Waiter& w = MakeWaiter();
    RoutineHandle ticks = w.StartRoutine(w.Ticks());
    ticks.Stop();
    Driver().StepFrames(2);
    EXPECT_EQ(w.steps, 1);

    Waiter& s = MakeWaiter();
    RoutineHandle self;
    self = s.StartRoutine(s.StopsItself(&self));
    Driver().StepFrames(3);
    EXPECT_EQ(s.steps, 1);
}

TEST_F(RoutineTest, UntilWaitsForItsCondition) {
    // A condition already true does not wait; otherwise it is checked once per frame.
    Waiter& w = MakeWaiter();
    w.flag = true;
    w.StartRoutine(w.WaitFlag());
    EXPECT_EQ(w.resumedFrame, Time::FrameCount());

    Waiter& later = MakeWaiter();
    later.StartRoutine(later.WaitFlag());
    Driver().StepFrames(5);
    EXPECT_EQ(later.resumedFrame, -1);
    later.flag = true;
    Driver().StepFrame();
    EXPECT_EQ(later.resumedFrame, Time::FrameCount());
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
    // Awaiting a routine runs it to its end before the outer one goes on.
    Waiter& w = MakeWaiter();
    std::vector<int> order;
    w.order = &order;
    w.StartRoutine(w.Outer());
    EXPECT_EQ(order, (std::vector<int>{0, 10}));
    Driver().StepSeconds(0.5);
    EXPECT_EQ(order, (std::vector<int>{0, 10, 11, 1, 20, 21, 2}));
    EXPECT_EQ(GetEngine().Routines().Count(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerOfANestedWaitFreesEverything) {
    // An owner destroyed while its routine waits inside a nested one leaves nothing behind
    // (the sanitizer build checks the frames are really freed).
    Waiter& w = MakeWaiter();
    std::vector<int> order;
    w.order = &order;
    w.StartRoutine(w.Outer());
    GameObject::Destroy(&w.gameObject());
    Driver().StepSeconds(0.5);
    EXPECT_EQ(order, (std::vector<int>{0, 10}));
}

}  // namespace
