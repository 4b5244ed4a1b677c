#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine BusEx::LeaveLater() {
//       co_await WaitSeconds(1.0);        // scaled game time
//       co_await NextFrame();
//       co_await Until([this] { return arrived; });
//       co_await OtherRoutine();          // runs as a nested step, resumes when it ends
//   }
//   StartRoutine(LeaveLater());
//
// A routine is owned by the component that started it and dies with it, or when stopped through
// its RoutineHandle, or when the component's object is deactivated. Write routines as member
// functions or free functions taking their arguments by value: a lambda coroutine's captures
// live in the lambda object, which is gone once the statement that started it ends.
// Main thread only; waits are checked once per frame, after Update.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // co_await on a routine: run it nested inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// What a suspended routine waits for; read by the scheduler once per frame.
struct RoutineState {
    enum class Wait { None, GameTime, RealTime, Frame, Condition };

    Routine root;
    std::coroutine_handle<> current;  // innermost suspended coroutine of the nest
    std::weak_ptr<const char> ownerToken;
    const void* owner = nullptr;
    Wait wait = Wait::None;
    double wakeAt = 0;
    long long wakeFrame = 0;
    std::function<bool()> condition;
    bool done = false;
    bool stopped = false;
};

// Wait n seconds of scaled game time; zero or less still waits one frame.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

// Wait n seconds of real (unscaled) time.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

// Resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume once the condition holds, checked once per frame; no wait if it already holds.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
    std::function<bool()> condition;
};

// A reference to a started routine; empty once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state;
};

// Runs the routines of one engine. The engine owns it; components reach it through the engine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const void* owner, std::weak_ptr<const char> ownerToken);
    // Resumes every routine whose wait is over; routines started during the pass wait for the next.
    void Tick(double gameTime, double realTime, long long frame);
    void StopOwnedBy(const void* owner);
    int Count() const;

    // The clock values waits are measured against; set by the engine each frame.
    double gameTime = 0;
    double realTime = 0;
    long long frame = 0;

private:
    void Resume(RoutineState& s);
    void Compact();
    std::vector<std::shared_ptr<RoutineState>> routines;
    int running = 0;
};
