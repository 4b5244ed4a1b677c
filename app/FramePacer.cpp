#include "FramePacer.h"

#include <thread>

FramePacer::FramePacer(int framesPerSecond) {
    if (framesPerSecond > 0)
        period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
    if (period == Clock::duration::zero()) return {};
    if (due == Clock::time_point{} || now - due > period) {
        due = now + period;  // first frame, or late by more than a frame: no burst to catch up
    } else {
        due += period;
    }
    return due;
}

void FramePacer::Wait() {
    const Clock::time_point next = Next(Clock::now());
    if (next != Clock::time_point{}) std::this_thread::sleep_until(next);
}
