#include "screens/main/RemainingTime.h"

#include <gtest/gtest.h>

namespace {
// Each range of time left picks its format, its two numbers and how often it is rewritten.
TEST(RemainingTimeTest, FormatAndStepFollowTheTimeLeft) {
    struct Case {
        int64_t seconds;
        RemainingTime text;
        int64_t step;
    };
    const Case cases[] = {
        {86400 + 3600 + 60, {"timeFormat0", {"1", "1"}}, 3600},
        {86400, {"timeFormat0", {"1", "0"}}, 3600},
        {86399, {"timeFormat1", {"23", "59"}}, 60},
        {3600, {"timeFormat1", {"1", "0"}}, 60},
        {3599, {"timeFormat2", {"59", "59"}}, 1},
        {59, {"timeFormat2", {"0", "59"}}, 1},
        {0, {"timeFormat2", {"0", "0"}}, 1},
        {-30, {"timeFormat2", {"0", "0"}}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemainingTime::Of(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(RemainingTime::RefreshStep(c.seconds), c.step) << c.seconds;
    }
}
}  // namespace
