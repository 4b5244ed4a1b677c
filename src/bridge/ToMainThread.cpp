/*
 * Moves work from other threads into the engine's frame. Producers append under a lock; the drain
 * service swaps the whole list out after the update and runs it unlocked. The queue exists apart
 * from any engine, so tasks can be posted before a drain is there and wait for one.
 */
#include "bridge/ToMainThread.h"

#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <exception>
#include <mutex>
#include <vector>

namespace Zintra {

namespace {
struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> tasks;
};

// A local static is initialised exactly once even if several threads arrive first together, so
// posting needs no set-up.
Queue& TheQueue() {
    static Queue queue;
    return queue;
}

class ToMainThreadDrain final : public EngineService {
public:
    void AfterUpdate() override { ToMainThread::RunQueued(); }
};
}  // namespace

void ToMainThread::PostTask(std::function<void()> action) {
    // An empty function would only throw when the batch reached it.
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.tasks.push_back(std::move(action));
}

void ToMainThread::EnsureDrain() {
    // Without an engine this does nothing, so it has to be called again once one exists.
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    // A second drain would run the queue twice a frame, and tasks posted during the first batch
    // would no longer wait for the next frame.
    if (!engine.FindService<ToMainThreadDrain>()) {
        engine.AdoptService(std::make_unique<ToMainThreadDrain>());
    }
}

void ToMainThread::RunQueued() {
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard<std::mutex> guard(q.lock);
        if (q.tasks.empty()) return;
        batch.swap(q.tasks);
    }
    // The lock is released before the batch runs: a task may post again (it waits for the next
    // frame), and a host thread posting meanwhile never waits on game code.
    for (std::function<void()>& task : batch) {
        // The try sits inside the loop so that one failing task doesn't take the rest of the batch
        // with it.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("ToMainThread: a task failed: {}", e.what());
        } catch (...) {
            Log::Error("ToMainThread: a task failed: unknown error");
        }
    }
}

// Tasks of a batch that is already running are no longer counted.
int ToMainThread::QueuedCount() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    return static_cast<int>(q.tasks.size());
}

[[maybe_unused]] const bool joinedToMainThread =
    StaticState::Join("ToMainThread", &ToMainThread::Reset);

void ToMainThread::Reset() {
    Queue& q = TheQueue();
    // Outlives the locked block on purpose: destroying the tasks destroys what they captured, and
    // a destructor that posted would lock the same non-recursive mutex again.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        dropped.swap(q.tasks);
    }
}

}  // namespace Zintra
