#include "SessionRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// Ten levels of the same figures; the test changes the ones it is about.
std::vector<SessionSample> Flat(int levels = 10) {
    std::vector<SessionSample> out;
    for (int level = 1; level <= levels; ++level) {
        SessionSample s;
        s.level = level;
        s.rssMb = 40;
        s.heapMb = 10;
        s.objects = 160;
        s.components = 370;
        s.routines = 2;
        s.resources = 60;
        s.fds = 5;
        out.push_back(s);
    }
    return out;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

// A count that passes its warm-up highest after the warm-up is named with the level it did so
// at; ups and downs inside the warm-up, and falls later, are no fault.
TEST(SessionRulesTest, CountsMustStayUnderTheirWarmUpHighest) {
    struct Case {
        const char* what;
        long long SessionSample::*field;
        int level;          // the sample changed
        long long by;       // how much it changes
        const char* fault;  // empty: none
    };
    const Case cases[] = {
        {"object after warm-up", &SessionSample::objects, 7, 1,
         "game objects grew to 161 at level 7"},
        {"component at the end", &SessionSample::components, 10, 3,
         "components grew to 373 at level 10"},
        {"routine", &SessionSample::routines, 6, 1, "routines grew to 3 at level 6"},
        {"resource", &SessionSample::resources, 9, 2, "resources in use grew to 62 at level 9"},
        {"descriptor", &SessionSample::fds, 8, 1, "open descriptors grew to 6 at level 8"},
        {"spike inside the warm-up", &SessionSample::objects, 3, 40, ""},
        {"fall after the warm-up", &SessionSample::objects, 8, -20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SessionSample> samples = Flat();
        samples[static_cast<size_t>(c.level) - 1].*c.field += c.by;
        const std::vector<std::string> faults = CountGrowth(samples, 5);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults.front(), std::string(c.fault) + " (at most " +
                                          std::to_string(Flat()[0].*c.field) + " in the warm-up)");
        }
    }
}

// A leak of one object a level is caught at its first step past the warm-up, once.
TEST(SessionRulesTest, ASteadyLeakIsReportedOnce) {
    std::vector<SessionSample> samples = Flat();
    for (SessionSample& s : samples) s.objects += s.level;
    const std::vector<std::string> faults = CountGrowth(samples, 5);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Mentions(faults, "at level 6")) << faults.front();
}

// A session that never got past its warm-up (or took no sample in it) proves nothing.
TEST(SessionRulesTest, CountsNeedSamplesOnBothSidesOfTheWarmUp) {
    EXPECT_TRUE(Mentions(CountGrowth(Flat(5), 5), "no samples on both sides"));
    EXPECT_TRUE(Mentions(CountGrowth({}, 5), "no samples on both sides"));
    std::vector<SessionSample> late = Flat();
    late.erase(late.begin(), late.begin() + 5);
    EXPECT_TRUE(Mentions(CountGrowth(late, 5), "no samples on both sides"));
}

// Resident set and heap at the end within 5 % of the chosen level, up or down.
TEST(SessionRulesTest, MemoryAtTheEndStaysWithinTheToleranceOfTheChosenLevel) {
    struct Case {
        double rssEnd, heapEnd;
        std::vector<const char*> faults;
    };
    const Case cases[] = {
        {41.9, 10.4, {}},
        {42.1, 10, {"resident set went from 40.00 MB at level 3 to 42.10 MB at level 10"}},
        {40, 10.6, {"heap in use went from 10.00 MB at level 3 to 10.60 MB at level 10"}},
        {37.9, 9.4, {"resident set", "heap in use"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rssEnd);
        std::vector<SessionSample> samples = Flat();
        samples.back().rssMb = c.rssEnd;
        samples.back().heapMb = c.heapEnd;
        const std::vector<std::string> faults = MemoryDrift(samples, 3, 0.05);
        ASSERT_EQ(faults.size(), c.faults.size());
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(Mentions({faults[i]}, c.faults[i])) << faults[i];
    }
    EXPECT_TRUE(Mentions(MemoryDrift(Flat(), 20, 0.05), "no sample of level 20"));
}

// The histogram's median and upper quantiles land within its 1 % bins of the true values,
// from microseconds to seconds; the slowest frame and its place are exact.
TEST(SessionRulesTest, FrameTimesMeasureQuantilesToAHundredth) {
    FrameTimes times;
    EXPECT_EQ(times.Summary().count, 0u);
    EXPECT_EQ(times.Quantile(0.5), 0);
    // 1000 frames of 1, 2, ..., 1000 microseconds, shuffled by a stride, then one long one.
    for (int i = 0; i < 1000; ++i) times.Add(((i * 7) % 1000 + 1) * 1e-6);
    times.Add(2.5);
    const FrameSummary s = times.Summary();
    EXPECT_EQ(s.count, 1001u);
    EXPECT_EQ(s.slowest, 2.5);
    EXPECT_EQ(s.slowestIndex, 1000u);
    EXPECT_NEAR(s.median, 501e-6, 501e-6 * 0.01);
    EXPECT_NEAR(s.p99, 991e-6, 991e-6 * 0.01);
    EXPECT_NEAR(s.p999, 1000e-6, 1000e-6 * 0.01);
    EXPECT_NEAR(times.Quantile(1), 2.5, 2.5 * 0.01);
}

// Nothing slower than three medians passes; the fault names the frame and the ratio.
TEST(SessionRulesTest, SlowFramesAreMeasuredAgainstTheMedian) {
    FrameSummary f;
    f.count = 100;
    f.median = 0.002;
    f.slowest = 0.006;
    f.slowestIndex = 42;
    EXPECT_TRUE(SlowFrames(f, 3).empty());
    f.slowest = 0.007;
    const std::vector<std::string> faults = SlowFrames(f, 3);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front(), "frame 42 took 7.000 ms, 3.5 times the median of 2.000 ms");
    EXPECT_TRUE(Mentions(SlowFrames(FrameSummary{}, 3), "no frames"));
}
}  // namespace
