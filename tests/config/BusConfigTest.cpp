#include "config/BusConfig.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

TEST(BusConfigTest, PositionTextShapes) {
    // Two or three numbers place the piece on the board plane; any other count is the origin.
    struct Case {
        const char* text;
        glm::vec3 want;
    };
    const Case cases[] = {
        {"3.5,-2", {3.5f, 0, -2}}, {"1,2,3", {1, 0, 3}},   {"", {0, 0, 0}},
        {"4", {0, 0, 0}},          {"1,2,3,4", {0, 0, 0}}, {" 0.25 , 7 ", {0.25f, 0, 7}},
    };
    for (const Case& c : cases) {
        glm::vec3 got = BusConfig::ParsePosition(c.text);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.text;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.text;
        EXPECT_FLOAT_EQ(got.z, c.want.z) << c.text;
    }
}

TEST(BusConfigTest, AnglesAreXyzwQuaternions) {
    // Four parts are x, y, z, w in file order; a quarter turn about y turns +z into +x.
    glm::quat q = BusConfig::ParseAngles("0,0.7071068,0,0.7071068");
    EXPECT_FLOAT_EQ(q.x, 0);
    EXPECT_FLOAT_EQ(q.y, 0.7071068f);
    EXPECT_FLOAT_EQ(q.w, 0.7071068f);
    glm::vec3 turned = q * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);

    glm::quat zero = BusConfig::ParseAngles("0,0,0");
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_EQ(zero.z, 0);
    EXPECT_EQ(zero.w, 0);
}

TEST(BusConfigTest, AssignedValuesReplaceTheText) {
    // Setting BusPos or BusRotation wins over the stored text from then on.
    BusConfig c;
    c.Position = "1,1";
    EXPECT_FLOAT_EQ(c.BusPos().z, 1);
    c.SetBusPos({5, 6, 7});
    c.Position = "9,9";
    EXPECT_FLOAT_EQ(c.BusPos().x, 5);
    EXPECT_FLOAT_EQ(c.BusPos().y, 6);
    c.SetBusRotation(glm::quat(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(c.BusRotation().w, 1);
}

}  // namespace
