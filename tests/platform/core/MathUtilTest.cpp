#include "platform/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The rotation Euler stands for, built turn by turn: z, then x, then y.
glm::quat Composed(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

bool SameBits(const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MathUtilTest, TurnsAboutYAloneGiveTheBitsOfTheFullProduct) {
    // Pieces and passengers are turned about y alone every step, by a shorter path; a bus laid
    // out or a passenger facing its way must not come out a hair different from before.
    const float angles[] = {0.0f, -0.0f, 45.0f, -45.3f, 90.0f, -90.0f, 180.0f, -180.0f,
                            270.0f, 359.99f, 1e-3f, -1e-7f, 12345.6f, -720.0f};
    for (float y : angles) {
        EXPECT_TRUE(SameBits(MathUtil::Euler(0, y, 0), Composed(0, y, 0))) << y;
    }
    for (float y = -400.0f; y < 400.0f; y += 0.37f) {
        ASSERT_TRUE(SameBits(MathUtil::Euler(0, y, 0), Composed(0, y, 0))) << y;
    }
    // A negative zero turn about x or z is not the identity bit for bit: the full product then.
    const float minusZero = -0.0f;
    EXPECT_TRUE(SameBits(MathUtil::Euler(minusZero, -30, 0), Composed(minusZero, -30, 0)));
    EXPECT_TRUE(SameBits(MathUtil::Euler(0, -30, minusZero), Composed(0, -30, minusZero)));
    EXPECT_TRUE(SameBits(MathUtil::Euler(60, 20, 10), Composed(60, 20, 10)));
}

}  // namespace
