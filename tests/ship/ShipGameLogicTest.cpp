#include "ship/ShipGameLogic.h"

#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipRoleInstance.h"
#include "ship/support/ShipLevelFixture.h"

#include "platform/loop/Time.h"

#include <gtest/gtest.h>

namespace {

class ShipGameLogicTest : public ShipLevelFixture {};

// Cell positions follow the grid's parity: odd widths centre a column, even widths a seam.
TEST(ShipBoardGeometryTest, CellPositionsAndScale) {
    struct Case {
        int gridX, x, y;
        float lx, lz;
    };
    for (const Case& c : {Case{5, 0, 0, -2.0f, -2.5f}, Case{5, 4, 3, 2.0f, -5.5f},
                          Case{6, 0, 0, -2.5f, -2.5f}, Case{6, 5, 1, 2.5f, -3.5f}}) {
        const glm::vec3 p = ShipGameLogic::CellLocalPos(c.x, c.y, c.gridX);
        EXPECT_FLOAT_EQ(p.x, c.lx) << c.gridX << " " << c.x;
        EXPECT_FLOAT_EQ(p.y, 0);
        EXPECT_FLOAT_EQ(p.z, c.lz) << c.gridX << " " << c.y;
    }
    struct ScaleCase {
        int gridX, gridY;
        float scale;
    };
    for (const ScaleCase& c :
         {ScaleCase{2, 2, 1.25f}, ScaleCase{7, 7, 1.1f}, ScaleCase{5, 4, 1.2f},
          ScaleCase{10, 3, 0.85f}, ScaleCase{11, 3, 0.85f}, ScaleCase{1, 1, 1.25f}}) {
        EXPECT_FLOAT_EQ(ShipGameLogic::BoardScaleFor(c.gridX, c.gridY), c.scale)
            << c.gridX << "x" << c.gridY;
    }
}

// The built board puts cell views, passengers and wait slots at the scaled world positions.
TEST_F(ShipGameLogicTest, BuildPlacesCellsPassengersAndSlotsAtScaledPositions) {
    Play(LevelBuilder(7, 7).Passenger(2, 3, 0).Ship(0, 3));
    const float s = 1.1f;
    EXPECT_FLOAT_EQ(Logic().BoardScale(), s);
    NodeExample* cell = Cell(2, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject().Name(), "x2_y3");
    const glm::vec3 world = cell->transform().Position();
    EXPECT_NEAR(world.x, s * -1.0f, 1e-5);
    EXPECT_NEAR(world.z, s * -5.5f, 1e-5);
    ShipRoleInstance* role = RoleAt(2, 3);
    ASSERT_NE(role, nullptr);
    EXPECT_NEAR(glm::distance(role->transform().Position(), world), 0, 1e-5);
    ASSERT_EQ(Logic().WaitPosLine.size(), 7u);
    for (int a = -3; a <= 3; ++a) {
        NodeExample* slot = Logic().WaitPosLine[a + 3].Get();
        EXPECT_EQ(slot->gameObject().Name(), "WaitPos" + std::to_string(a));
        EXPECT_NEAR(slot->transform().Position().x, s * a, 1e-5);
        EXPECT_NEAR(slot->transform().Position().z, s - 1, 1e-5);
        EXPECT_TRUE(slot->IsEmpty());
    }
    // Frame: four columns each side and two rows below: (7 + 8) x (7 + 2) minus the board.
    EXPECT_EQ(Logic().frameEx.size(), 15u * 9u - 49u);
}

// Boarding every passenger sails the last ship to x = 12; the win effect shows at once and
// the win screen opens 1.5 s later.
TEST_F(ShipGameLogicTest, WinScreenOpensOneAndAHalfSecondsAfterTheLastShipLeaves) {
    Play(LevelBuilder(3, 2).Passenger(0, 0, 1).Passenger(1, 1, 1).Ship(1, 2));
    ASSERT_TRUE(TapRole(0, 0));
    ASSERT_TRUE(TapRole(1, 1));
    ShipEx* ship = PierShip();
    ASSERT_NE(ship, nullptr);
    Handle<ShipEx> handle(ship);
    ASSERT_TRUE(Driver().StepUntil([&] { return ship->move && ship->target.x == 12.0f; }, 10));
    ASSERT_TRUE(Driver().StepUntil([&] { return !handle || !handle->move; }, 5));
    const double sailed = Time::Now();
    ASSERT_NE(Logic().WinEffect(), nullptr);
    EXPECT_TRUE(Logic().WinEffect()->ActiveSelf());
    EXPECT_EQ(screens.Count("finish"), 0);
    ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 5));
    EXPECT_NEAR(screens.calls.back().time - sailed, 1.5, 0.05);
    EXPECT_FALSE(Logic().WinEffect()->ActiveSelf());
    EXPECT_EQ(screens.Count("fail0"), 0);
}

}  // namespace
