#pragma once
// FramePacer: holds the desktop loop to a frame rate, so an idle game does not spin a core at
// hundreds of frames a second where the display has no vsync (or ignores it). With vsync the
// swap already waits and the pacer only sleeps what is left of the frame. A frame that ran
// late starts the schedule afresh instead of rushing to catch up. 0 frames per second: no cap.
// Main thread.
#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);
    // Sleeps until the next frame is due.
    void Wait();
    // When the next frame is due, without sleeping (Clock::time_point{} when uncapped). `now`
    // is the end of the frame just drawn.
    Clock::time_point Next(Clock::time_point now);

private:
    Clock::duration period{};
    Clock::time_point due{};
};
