#include "SessionRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
struct Count {
    const char* name;
    long long SessionSample::*field;
};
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
    const auto firstLater = std::find_if(samples.begin(), samples.end(), [&](const auto& s) {
        return s.level > warmupLevels;
    });
    if (firstLater == samples.begin() || firstLater == samples.end()) {
        faults.push_back(fmt::format("no samples on both sides of the warm-up of {} levels",
                                     warmupLevels));
        return faults;
    }
    for (const Count& c : kCounts) {
        long long ceiling = 0;
        for (auto it = samples.begin(); it != firstLater; ++it)
            ceiling = std::max(ceiling, (*it).*c.field);
        for (auto it = firstLater; it != samples.end(); ++it) {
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
        if (a > 0 && std::abs(b - a) <= tolerance * a) continue;
        faults.push_back(fmt::format("{} went from {:.2f} MB at level {} to {:.2f} MB at level {}",
                                     f.name, a, fromLevel, b, last.level));
    }
    return faults;
}

FrameSummary SummariseFrames(const std::vector<double>& seconds) {
    FrameSummary out;
    out.count = seconds.size();
    if (seconds.empty()) return out;
    const auto slowest = std::max_element(seconds.begin(), seconds.end());
    out.slowest = *slowest;
    out.slowestIndex = static_cast<size_t>(slowest - seconds.begin());
    std::vector<double> sorted = seconds;
    const auto mid = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), mid, sorted.end());
    out.median = *mid;
    if (sorted.size() % 2 == 0) {
        const double below = *std::max_element(sorted.begin(), mid);
        out.median = (out.median + below) / 2;
    }
    return out;
}

std::vector<std::string> SlowFrames(const FrameSummary& frames, double factor) {
    if (frames.count == 0) return {"no frames were timed"};
    if (frames.slowest <= factor * frames.median) return {};
    return {fmt::format("frame {} took {:.3f} ms, {:.1f} times the median of {:.3f} ms",
                        frames.slowestIndex, frames.slowest * 1e3, frames.slowest / frames.median,
                        frames.median * 1e3)};
}
