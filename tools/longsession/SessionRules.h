#pragma once
// SessionRules: the verdicts of a long session on its samples (one per level played, in
// order) and its frame times. Pure; any thread. Each check returns the faults it found, one
// sentence each, empty when the rule holds.
#include "SessionProbe.h"

#include <cstddef>
#include <string>
#include <vector>

// Live objects, components, routines, resources in use and open descriptors: once the
// warm-up (the samples of levels up to `warmupLevels`) has seen every screen and level,
// no later sample may hold more of any than the warm-up's highest.
std::vector<std::string> CountGrowth(const std::vector<SessionSample>& samples, int warmupLevels);

// Resident set and heap in use at the last sample against the sample of level `fromLevel`:
// within `tolerance` (0.05 is 5 %) of it. No sample of that level is a fault of its own.
std::vector<std::string> MemoryDrift(const std::vector<SessionSample>& samples, int fromLevel,
                                     double tolerance);

struct FrameSummary {
    size_t count = 0;
    double median = 0;  // seconds, to within 1 %
    double p99 = 0;     // 99 % of the frames took at most this long
    double p999 = 0;    // and 99.9 %
    double slowest = 0;
    size_t slowestIndex = 0;  // position among the frames added
};

// Frame times kept in bins a hundredth apart on a log scale (from 0.1 microseconds up to a
// minute), so that a session of millions of frames measures its median in fixed memory and its
// own record does not pass for growth of the game's heap. The slowest frame is kept exactly.
class FrameTimes {
public:
    FrameTimes();
    void Add(double seconds);
    FrameSummary Summary() const;
    // The time that a share `q` (0..1) of the frames took at most; 0 without frames.
    double Quantile(double q) const;

private:
    std::vector<size_t> bins;
    FrameSummary totals;
};

// No frame slower than `factor` times the median.
std::vector<std::string> SlowFrames(const FrameSummary& frames, double factor);
