/*
 * Turns a session's samples and frame times into lists of faults, empty when none is found.
 * CountGrowth and MemoryDrift expect samples in level order and report a missing sample instead of
 * passing. FrameTimes sorts frames into a fixed set of bins, and SlowFrames judges the summary
 * read back from them.
 */
#include "SessionRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
struct Count {
    const char* name;
    long long SessionSample::*field;
};
// The sample's cached figure is not in this list, so a cache that keeps filling raises no fault
// here.
constexpr Count kCounts[] = {
    {"game objects", &SessionSample::objects}, {"components", &SessionSample::components},
    {"routines", &SessionSample::routines},    {"resources in use", &SessionSample::resources},
    {"open descriptors", &SessionSample::fds},
};

struct Figure {
    const char* name;
    double SessionSample::*field;
};
constexpr Figure kMemory[] = {{"resident set", &SessionSample::rssMb},
                              {"heap in use", &SessionSample::heapMb}};
}  // namespace

std::vector<std::string> CountGrowth(const std::vector<SessionSample>& samples, int warmupLevels) {
    std::vector<std::string> faults;
    const auto firstLater = std::find_if(samples.begin(), samples.end(),
                                         [&](const auto& s) { return s.level > warmupLevels; });
    // Both sides are needed: without warm-up samples there is no ceiling, without later ones
    // nothing to hold against it.
    if (firstLater == samples.begin() || firstLater == samples.end()) {
        faults.push_back(
            fmt::format("no samples on both sides of the warm-up of {} levels", warmupLevels));
        return faults;
    }
    for (const Count& c : kCounts) {
        long long ceiling = 0;
        for (auto it = samples.begin(); it != firstLater; ++it)
            ceiling = std::max(ceiling, (*it).*c.field);
        for (auto it = firstLater; it != samples.end(); ++it) {
            // Equal passes: with 800, 812 and 805 objects in the warm-up, a later 812 is fine and
            // 813 is reported.
            if ((*it).*c.field <= ceiling) continue;
            faults.push_back(fmt::format("{} grew to {} at level {} (at most {} in the warm-up)",
                                         c.name, (*it).*c.field, it->level, ceiling));
            break;  // the first is enough to go on; the rest follow from it
        }
    }
    return faults;
}

std::vector<std::string> MemoryDrift(const std::vector<SessionSample>& samples, int fromLevel,
                                     double tolerance) {
    const auto from = std::find_if(samples.begin(), samples.end(),
                                   [&](const auto& s) { return s.level == fromLevel; });
    if (from == samples.end()) return {fmt::format("no sample of level {}", fromLevel)};
    const SessionSample& last = samples.back();
    std::vector<std::string> faults;
    for (const Figure& f : kMemory) {
        const double a = (*from).*f.field, b = last.*f.field;
        // Drift counts both ways: from 40 MB with a tolerance of 0.1, 43 passes while 35 and 45 do
        // not. A starting figure of 0 is always reported.
        if (a > 0 && std::abs(b - a) <= tolerance * a) continue;
        faults.push_back(fmt::format("{} went from {:.2f} MB at level {} to {:.2f} MB at level {}",
                                     f.name, a, fromLevel, b, last.level));
    }
    return faults;
}

namespace {
constexpr double kShortestBin = 1e-7;
constexpr double kBinRatio = 1.01;
const double kLogRatio = std::log(kBinRatio);
constexpr size_t kBins = 2700;  // 1e-7 * 1.01^2700 is past a minute

// Bins grow by 1% each, so 16.7 ms falls into bin 1208. Zero and negative times go to bin 0 before
// the logarithm, and overlong ones share the last bin.
size_t BinOf(double seconds) {
    if (seconds <= kShortestBin) return 0;
    const double bin = std::floor(std::log(seconds / kShortestBin) / kLogRatio);
    return std::min(static_cast<size_t>(bin), kBins - 1);
}
}  // namespace

FrameTimes::FrameTimes() : bins(kBins, 0) {}

void FrameTimes::Add(double seconds) {
    // The first frame always sets the slowest; after that a tie keeps the earlier index, counted
    // from 0.
    if (totals.count == 0 || seconds > totals.slowest) {
        totals.slowest = seconds;
        totals.slowestIndex = totals.count;
    }
    ++totals.count;
    ++bins[BinOf(seconds)];
}

FrameSummary FrameTimes::Summary() const {
    FrameSummary out = totals;
    out.median = Quantile(0.5);
    out.p99 = Quantile(0.99);
    out.p999 = Quantile(0.999);
    return out;
}

double FrameTimes::Quantile(double q) const {
    if (totals.count == 0) return 0;
    // The bin that holds the frame of that rank, read at its geometric middle.
    const double rank = std::clamp(q, 0.0, 1.0) * static_cast<double>(totals.count - 1);
    // With 1000 frames and q 0.99 the rank is 989.01, so the bin where the running count passes
    // 989 is the answer.
    const size_t wanted = static_cast<size_t>(std::floor(rank));
    size_t seen = 0;
    for (size_t b = 0; b < kBins; ++b) {
        seen += bins[b];
        if (seen > wanted) return kShortestBin * std::pow(kBinRatio, static_cast<double>(b) + 0.5);
    }
    return totals.slowest;
}

std::vector<std::string> SlowFrames(const FrameSummary& frames, double factor) {
    if (frames.count == 0) return {"no frames were timed"};
    if (frames.slowest <= factor * frames.median) return {};
    return {fmt::format("frame {} took {:.3f} ms, {:.1f} times the median of {:.3f} ms",
                        frames.slowestIndex, frames.slowest * 1e3, frames.slowest / frames.median,
                        frames.median * 1e3)};
}
