/*
 * Runs coroutines as timed tasks: Start runs one up to its first wait, and Tick later resumes
 * those whose wait is over. A root and the routines it awaits share one RoutineState, whose
 * current handle is the coroutine to resume next; the wait types write there what they wait for,
 * and Tick reads it. Ending, stopping and losing the owner just set flags. Compact destroys the
 * flagged routines' frames once no routine is running.
 */
#include "platform/routine/Routine.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <algorithm>
#include <exception>

namespace {
// Needs a promise whose state Start or an awaiting parent has already set; it is not checked.
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
RoutineScheduler& Scheduler() { return Engine::Current().Routines(); }
}  // namespace

// A nested routine passes control straight to its parent; a root marks the state done and returns
// to the caller of resume(). The frame stays suspended here until its Routine destroys it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("Routine: stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine: stopped by an unknown exception");
    }
    if (state) state->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The child takes over the parent's state, so a wait inside it is recorded where Tick looks.
// Returning its handle starts it within the same resume() call.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* s = parent.promise().state;
    handle.promise().state = s;
    handle.promise().continuation = parent;
    s->current = handle;
    return handle;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.current = h;
    s.wait = RoutineState::Wait::GameTime;
    s.wakeAt = Scheduler().gameTime + seconds;
    // Keeps a zero or negative wait from ending at once: set in frame 10, it ends in frame 11 at
    // the earliest.
    s.wakeFrame = Scheduler().frame + 1;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.current = h;
    s.wait = RoutineState::Wait::RealTime;
    s.wakeAt = Scheduler().realTime + seconds;
    s.wakeFrame = Scheduler().frame + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.current = h;
    s.wait = RoutineState::Wait::Frame;
    s.wakeFrame = Scheduler().frame + 1;
}

void Until::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = StateOf(h);
    s.current = h;
    s.wait = RoutineState::Wait::Condition;
    s.condition = std::move(condition);
    s.wakeFrame = Scheduler().frame + 1;
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->done && !s->stopped;
}

// Only flags the routine; the frame lives until a later Compact, so a routine may stop itself.
void RoutineHandle::Stop() {
    if (auto s = state.lock()) s->stopped = true;
    state.reset();
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed innermost-last through the root's destructor.
    routines.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner,
                                      std::weak_ptr<const char> ownerToken) {
    if (!routine.Valid()) return {};
    auto s = std::make_shared<RoutineState>();
    s->root = std::move(routine);
    s->owner = owner;
    s->ownerToken = std::move(ownerToken);
    s->root.handle.promise().state = s.get();
    s->current = s->root.handle;
    routines.push_back(s);
    // Run up to the first wait right away, like a plain call would.
    Resume(*s);
    RoutineHandle handle(s);
    Compact();
    return handle;
}

void RoutineScheduler::Tick(double gameNow, double realNow, long long frameNow) {
    gameTime = gameNow;
    realTime = realNow;
    frame = frameNow;
    // Waits of a whole number of frames sum many small steps; forgive the rounding.
    constexpr double kEpsilon = 1e-7;
    // Routines started during the pass land beyond this count and are left for the next Tick.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = routines[i].get();
        if (s->done || s->stopped) continue;
        // An empty token also counts as expired, so a routine started with one gets no further
        // than its first wait.
        if (s->ownerToken.expired()) {
            s->stopped = true;
            continue;
        }
        if (frame < s->wakeFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case RoutineState::Wait::None:
            case RoutineState::Wait::Frame: ready = true; break;
            // With wakeAt 1.0, a summed clock of 0.99999995 already counts as reached.
            case RoutineState::Wait::GameTime: ready = gameTime + kEpsilon >= s->wakeAt; break;
            case RoutineState::Wait::RealTime: ready = realTime + kEpsilon >= s->wakeAt; break;
            case RoutineState::Wait::Condition: ready = s->condition(); break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine records its next wait during Resume and
        // clearing afterwards would erase it.
        s->wait = RoutineState::Wait::None;
        s->condition = nullptr;
        Resume(*s);
    }
    Compact();
}

void RoutineScheduler::StopOwnedBy(const void* owner) {
    for (auto& s : routines) {
        if (s->owner == owner) s->stopped = true;
    }
    Compact();
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [](const auto& s) {
        return !s->done && !s->stopped;
    }));
}

void RoutineScheduler::Resume(RoutineState& s) {
    // A count rather than a flag, because a running routine may call Start, which enters Resume
    // again.
    ++running;
    s.current.resume();
    --running;
}

void RoutineScheduler::Compact() {
    // Erasing destroys coroutine frames, which must never happen while one of them runs
    // (a routine may stop itself and start another).
    if (running > 0) return;
    std::erase_if(routines, [](const auto& s) { return s->done || s->stopped; });
}
