// The ship level generator: a seed gives one file, what comes out is winnable and readable, and
// special pieces wait for their place in the set.
#include "ship/ShipGenerator.h"
#include "ship/ShipLevelReader.h"
#include "ship/ShipModel.h"
#include "ship/ShipSolver.h"

#include <gtest/gtest.h>

namespace {

struct Pieces {
    int secret = 0, curtain = 0, chain = 0, ice = 0, bomb = 0, tunnel = 0, reserved = 0;
};

Pieces Count(const ShipLevelCfg& level) {
    Pieces p;
    for (const TileMatrix& row : level.tileMatrix) {
        for (const TileArray& t : row.tileArray) {
            p.tunnel += t.isTunnel;
            for (const ShipRole& r : t.passengers) {
                p.secret += r.isSecret;
                p.curtain += r.curtainState > 0;
                p.chain += r.isChained;
                p.ice += r.isFrozen;
                p.bomb += r.bombTimer > 0;
                p.reserved += r.isReserved;
            }
        }
    }
    return p;
}

TEST(ShipGeneratorTest, TheSameRequestGivesTheSameWinnableFile) {
    // Two runs of one request agree to the byte; another seed gives another level; the level
    // reads cleanly and the solver wins it.
    const GenerateRequest request{7, 12, 4};
    const auto a = ShipGenerator::Generate(request);
    const auto b = ShipGenerator::Generate(request);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    const auto other = ShipGenerator::Generate({8, 12, 4});
    ASSERT_TRUE(other);
    EXPECT_NE(*a, *other);
    const ShipLevelRead read = ShipLevelReader::FromText(*a);
    ASSERT_TRUE(read.ok) << read.error;
    const ShipBoardLayout layout = ShipBoardLayout::From(read.level);
    ShipSolver solver(layout);
    const ShipSolution s = solver.Solve(false);
    EXPECT_TRUE(s.decided && s.winnable);
}

TEST(ShipGeneratorTest, SpecialPiecesComeInOneKindAtATime) {
    // Across several seeds, a level before a kind's place never has that kind; the last
    // kinds do show up once the set has reached them.
    Pieces before, after;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        for (int index : {ShipGenerator::kCurtainFrom - 1, ShipGenerator::kTunnelFrom - 1}) {
            const auto text = ShipGenerator::Generate({seed, index, 5});
            ASSERT_TRUE(text);
            const Pieces p = Count(ShipLevelReader::FromText(*text).level);
            if (index < ShipGenerator::kCurtainFrom) {
                EXPECT_EQ(p.curtain + p.chain + p.ice + p.bomb + p.tunnel + p.reserved, 0);
            } else {
                EXPECT_EQ(p.tunnel + p.reserved, 0);
            }
        }
        const auto late = ShipGenerator::Generate({seed, 55, 7});
        ASSERT_TRUE(late);
        const Pieces p = Count(ShipLevelReader::FromText(*late).level);
        after.tunnel += p.tunnel;
        after.reserved += p.reserved;
        after.curtain += p.curtain;
        before.secret += p.secret;
    }
    EXPECT_GT(after.tunnel + after.reserved, 0);
    EXPECT_GT(after.curtain + before.secret, 0);
}

}  // namespace
