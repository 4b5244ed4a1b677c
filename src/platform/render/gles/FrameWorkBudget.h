#pragma once
// FrameWorkBudget: how much of one frame may go to making what the frame shows for the first
// time (rendering a text, uploading a picture). A screen's first frame or a language switch
// would otherwise do all of it at once and hold the frame for tens of milliseconds; past the
// budget, what is still new waits for the next frame and is not drawn in this one. The first
// piece of work of a frame always goes ahead, so every frame makes progress and a budget of
// zero means one piece a frame. Unlimited until a budget is set.
#include <chrono>

class FrameWorkBudget {
public:
    // Seconds a frame may spend on new work; negative for no limit.
    void Set(double seconds) { limit = seconds; }
    void BeginFrame() {
        spent = 0;
        worked = deferred = false;
    }
    // Whether new work may start now; when not, the frame is marked as leaving some behind.
    bool Allow() {
        if (limit < 0 || !worked || spent < limit) return true;
        deferred = true;
        return false;
    }
    // Marks the frame as leaving new work for the next (waiting for it, say).
    void Defer() { deferred = true; }
    // Whether this frame left new work for the next.
    bool Deferred() const { return deferred; }
    bool Limited() const { return limit >= 0; }

    // Counts the time of one piece of work from its making to its end.
    class Charge {
    public:
        explicit Charge(FrameWorkBudget& b) : budget(b) {}
        ~Charge() {
            budget.spent += std::chrono::duration<double>(Clock::now() - start).count();
            budget.worked = true;
        }
        Charge(const Charge&) = delete;
        Charge& operator=(const Charge&) = delete;

    private:
        FrameWorkBudget& budget;
        std::chrono::steady_clock::time_point start = Clock::now();
    };

private:
    using Clock = std::chrono::steady_clock;
    double limit = -1, spent = 0;
    bool worked = false, deferred = false;
};
