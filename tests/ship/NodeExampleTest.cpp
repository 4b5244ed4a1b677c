#include "ship/NodeExample.h"

#include "platform/ui/Animator.h"
#include "ship/NodeDisableEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"
#include "ship/support/ShipLevelFixture.h"

#include <gtest/gtest.h>

namespace {

class NodeExampleTest : public ShipLevelFixture {};

std::vector<ShipRole> Queue(int n, int color) {
    return std::vector<ShipRole>(n, ShipRole{color});
}

// A tunnel of three releases one at once ("2"), the next when its out cell empties ("1"), and
// the last ("0"); after that the out cell stays empty.
TEST_F(NodeExampleTest, TunnelOfThreeCountsDown) {
    Play(LevelBuilder(3, 3).Tunnel(1, 1, 0, Queue(3, 0)).Ship(0, 3));
    Driver().StepSeconds(0.6);
    NodeExample* tunnel = Cell(1, 1);
    NodeExample* out = Cell(1, 0);
    EXPECT_EQ(tunnel->TunnelCountText(), "2");
    EXPECT_EQ(tunnel->TunnelCountSprites()[0], "Sprite/NumFont/2");
    EXPECT_TRUE(out->selfIsTunnelOutNodex);
    ASSERT_NE(RoleAt(1, 0), nullptr);
    for (const char* expected : {"1", "0"}) {
        ASSERT_TRUE(TapRole(1, 0));
        EXPECT_EQ(tunnel->TunnelCountText(), expected);
        ShipRoleInstance* next = RoleAt(1, 0);
        ASSERT_NE(next, nullptr);
        // It glides out of the tunnel for half a second and ignores taps meanwhile.
        EXPECT_EQ(next->sizeStateParam, 2);
        Driver().StepFrame();
        ASSERT_NE(next->gameObject().GetComponent<Animator>(), nullptr);
        EXPECT_EQ(next->gameObject().GetComponent<Animator>()->CurrentState(), "Born");
        next->ClickShipRole();
        EXPECT_FALSE(next->move);
        Driver().StepSeconds(0.6);
        EXPECT_NEAR(glm::distance(next->transform().Position(), out->transform().Position()), 0,
                    1e-4);
    }
    ASSERT_TRUE(TapRole(1, 0));
    EXPECT_EQ(tunnel->TunnelCountText(), "0");
    EXPECT_EQ(RoleAt(1, 0), nullptr);
    EXPECT_TRUE(out->data->shipRoleList.empty());
}

// Twelve queued passengers show two digits after the first release: "1" and "1".
TEST_F(NodeExampleTest, TunnelCountOfElevenUsesTwoDigits) {
    Play(LevelBuilder(3, 3).Tunnel(1, 1, 0, Queue(12, 0)).Ship(0, 3));
    NodeExample* tunnel = Cell(1, 1);
    EXPECT_EQ(tunnel->TunnelCountText(), "11");
    EXPECT_EQ(tunnel->TunnelCountSprites()[0], "Sprite/NumFont/1");
    EXPECT_EQ(tunnel->TunnelCountSprites()[1], "Sprite/NumFont/1");
    GameObject* ones = tunnel->gameObject().FindChild("TunnelCount/Digit0");
    ASSERT_NE(ones, nullptr);
    EXPECT_FLOAT_EQ(ones->transform().LocalPosition().x, 0.12f);
    EXPECT_FLOAT_EQ(ones->transform().LocalPosition().z, 0.157f);
}

// Blocked cells pick their shapes over two frames; a row-0 cell never gets the "up" bit.
TEST_F(NodeExampleTest, BlockedCellShapes) {
    //   row 0: # # # . #
    //   row 1: # # # . .
    //   row 2: # # . . #
    LevelBuilder level(5, 3);
    for (auto [x, y] : {std::pair{0, 0},
                        {1, 0},
                        {2, 0},
                        {4, 0},
                        {0, 1},
                        {1, 1},
                        {2, 1},
                        {0, 2},
                        {1, 2},
                        {4, 2}}) {
        level.Block(x, y);
    }
    Play(level.Ship(0, 1));
    struct Case {
        int x, y;
        DisableMapNodeType shape;
    };
    using T = DisableMapNodeType;
    for (const Case& c : {Case{0, 0, T::Two2},        // left edge + right + down (13)
                          Case{1, 0, T::Two2},        // 13
                          Case{2, 0, T::Corner4Big},  // left + down: a corner next to corners
                          Case{4, 0, T::Head3},       // right edge only
                          Case{1, 1, T::Cross},       // all four, but (2, 1) is a corner
                          Case{2, 1, T::Corner1Big},
                          Case{4, 2, T::Corner3Big}}) {  // right + down edges in the last row
        NodeExample* cell = Cell(c.x, c.y);
        ASSERT_TRUE(cell->ShapeChosen()) << c.x << "," << c.y;
        EXPECT_EQ(cell->Shape(), c.shape)
            << c.x << "," << c.y << " got " << EnumName(cell->Shape());
        EXPECT_FALSE(cell->normal->ActiveSelf());
        EXPECT_TRUE(cell->Disable->ActiveSelf());
        ASSERT_NE(cell->disableMapRes.Get(), nullptr);
        EXPECT_EQ(cell->disableMapRes->Name(), EnumName(c.shape));
    }
    EXPECT_TRUE(Cell(3, 0)->normal->ActiveSelf());
    EXPECT_FALSE(Cell(3, 0)->ShapeChosen());
}

// On a board that is all blocked the middle is solid, but row 0 never is: it has no "up".
TEST_F(NodeExampleTest, RowZeroIsNeverBigFull) {
    LevelBuilder level(3, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) level.Block(x, y);
    Play(level.Ship(0, 1));
    EXPECT_EQ(Cell(1, 1)->Shape(), DisableMapNodeType::BigFull);
    EXPECT_EQ(Cell(0, 1)->Shape(), DisableMapNodeType::BigFull);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(NodeExample::ShapeBits(Logic().Grid(), x, 0) & DisableBits::Up, 0) << x;
        EXPECT_EQ(Cell(x, 0)->Shape(), DisableMapNodeType::Two2) << x;
    }
}

// The frame's fixed places: open corners by the pier, the bottom row, the outer columns.
TEST_F(NodeExampleTest, FrameShapes) {
    Play(LevelBuilder(3, 2).Block(0, 0).Ship(0, 1));
    using T = DisableMapNodeType;
    struct Case {
        int i, j;
        T shape;
    };
    // gridX 3: frame columns 0..10, board beside columns 3 and 7; rows 0..3, board rows 0..1.
    for (const Case& c :
         {Case{3, 0, T::Two2}, Case{7, 0, T::Corner3}, Case{1, 0, T::Side2}, Case{3, 1, T::Side3},
          Case{7, 1, T::Side1}, Case{0, 1, T::BigFull}, Case{5, 2, T::Side2}, Case{3, 2, T::Cross},
          Case{9, 2, T::BigFull}, Case{5, 3, T::BigBottomSide}}) {
        NodeDisableEx* f = FrameCell(c.i, c.j);
        ASSERT_NE(f, nullptr) << c.i << "," << c.j;
        EXPECT_TRUE(f->ShapeChosen());
        EXPECT_EQ(f->Shape(), c.shape) << c.i << "," << c.j << " got " << EnumName(f->Shape());
        EXPECT_EQ(f->gameObject().Name(),
                  "disable x" + std::to_string(c.i) + "_y" + std::to_string(c.j));
    }
}

}  // namespace
