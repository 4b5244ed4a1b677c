// The main-thread task queue: posting from any thread, one drain per frame.
#include "bridge/ToMainThread.h"

#include "support/EngineFixture.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using Zintra::ToMainThread;

namespace {
class ToMainThreadTest : public EngineFixture {
protected:
    ToMainThreadTest() { ToMainThread::EnsureDrain(); }
};
}  // namespace

TEST_F(ToMainThreadTest, TasksFromManyThreadsRunOnTheMainThreadNextFrameInPostingOrder) {
    // Four threads post 200 tasks each; one frame runs them all on the main thread, each thread's
    // tasks in the order it posted them.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(4);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                ToMainThread::PostTask([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(ToMainThread::QueuedCount(), 800);
    for (const auto& s : seen) EXPECT_TRUE(s.empty());  // nothing runs before the frame
    Driver().StepFrame();
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), 200u);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(s[i], i);
    }
    EXPECT_EQ(ToMainThread::QueuedCount(), 0);
}

TEST_F(ToMainThreadTest, AFailingTaskIsLoggedAndTheRestOfTheBatchStillRuns) {
    // A throwing task costs one error line; the tasks after it in the same frame run.
    std::vector<int> ran;
    ToMainThread::PostTask([&] { ran.push_back(1); });
    ToMainThread::PostTask([] { throw std::runtime_error("boom"); });
    ToMainThread::PostTask([] { throw 7; });
    ToMainThread::PostTask([&] { ran.push_back(2); });
    Driver().StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ToMainThread: a task failed: boom"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ToMainThread: a task failed: unknown error"), 1);
}

TEST_F(ToMainThreadTest, ATaskPostedByARunningTaskWaitsForTheNextFrame) {
    // Posting from inside the batch neither deadlocks nor runs in the same drain.
    int inner = 0;
    ToMainThread::PostTask([&] { ToMainThread::PostTask([&] { ++inner; }); });
    Driver().StepFrame();
    EXPECT_EQ(inner, 0);
    Driver().StepFrame();
    EXPECT_EQ(inner, 1);
}

TEST_F(ToMainThreadTest, TheDrainSurvivesSceneLoadsAndIsAddedOnce) {
    // The drain belongs to the engine, not to a scene; asking for it again adds no second one.
    ToMainThread::EnsureDrain();
    ASSERT_TRUE(Driver().LoadScene("Start"));
    int runs = 0;
    ToMainThread::PostTask([&] { ++runs; });
    Driver().StepFrame();
    EXPECT_EQ(runs, 1);
}

TEST(ToMainThreadReset, AFreshLaunchDropsWhatWasQueued) {
    // Tasks of a finished run never reach the next one.
    int runs = 0;
    ToMainThread::PostTask([&] { ++runs; });
    ToMainThread::Reset();
    ToMainThread::RunQueued();
    EXPECT_EQ(runs, 0);
}
