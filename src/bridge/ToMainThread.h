#pragma once
// ToMainThread: the one way for code on a host thread to touch game state. PostTask appends an
// action to a locked queue from any thread; once per frame, after the components' Update, the
// main thread takes the whole queue and runs it in posting order. Tasks posted while a batch
// runs wait for the next frame.
//
// The drain is an engine service that EnsureDrain adds to the current engine; every piece that
// hands a listener to the host calls it first, and the GameSdk object of the boot scene does at
// start-up. The queue itself is process-wide (StaticState). A task that throws logs one error
// with its text and the next task still runs.
#include <functional>

namespace Zintra {

class ToMainThread {
public:
    // Any thread.
    static void PostTask(std::function<void()> action);
    // Main thread: makes sure the current engine drains the queue every frame (idempotent).
    static void EnsureDrain();
    // Main thread: runs the tasks queued so far (the engine's drain calls this once a frame).
    static void RunQueued();
    // Tasks waiting for the next drain (any thread; tests and diagnostics).
    static int QueuedCount();
    // Drops every queued task (a fresh launch).
    static void Reset();
};

}  // namespace Zintra
