#include "screens/main/GameScreenRules.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Both level-picture percentages: floor on the in-game screen, half to even (never 100) on
// the fail screen.
TEST(GameScreenRulesTest, Percentages) {
    struct Case {
        float rate;
        int floor, giveUp;
    };
    const std::vector<Case> cases = {
        {0.0f, 0, 0},     {0.999f, 99, 99}, {1.0f, 100, 99}, {0.996f, 99, 99}, {0.5f, 50, 50},
        {0.125f, 12, 12}, {0.375f, 37, 38}, {0.29f, 29, 29}, {-0.2f, 0, 0},    {1.7f, 100, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameScreenRules::FloorPercent(c.rate), c.floor) << c.rate;
        EXPECT_EQ(GameScreenRules::GiveUpPercent(c.rate), c.giveUp) << c.rate;
    }
}

// The skin offer: only on the offer levels, the highest affordable locked skin, prices met
// exactly count, nothing when every affordable skin is owned.
TEST(GameScreenRulesTest, SkinToOffer) {
    using Owned = std::array<bool, 6>;
    const Owned onlyFirst{true, false, false, false, false, false};
    const Owned allButTwo{true, true, false, true, true, true};
    const Owned all{true, true, true, true, true, true};
    struct Case {
        int curLevel, coins;
        Owned owned;
        int offered;
    };
    const std::vector<Case> cases = {
        {22, 4000, onlyFirst, 5},  // level 23
        {22, 3999, onlyFirst, 3},  // 2500 is the dearest within reach
        {22, 1500, onlyFirst, 2},  // never listed on the page, still offered
        {22, 1500, allButTwo, 2},  {22, 999, onlyFirst, -1},
        {21, 4000, onlyFirst, -1},                             // level 22 is no offer level
        {52, 4000, all, -1},       {152, 1000, onlyFirst, 1},  // level 153, the last offer level
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameScreenRules::SkinToOffer(c.curLevel, c.coins, c.owned), c.offered)
            << c.curLevel << " " << c.coins;
}

// The level picture sits at the same share of the canvas height on every screen.
TEST(GameScreenRulesTest, PictureHeightFollowsCanvas) {
    EXPECT_NEAR(GameScreenRules::PictureHeight(1425), 312.0f, 0.01f);
    EXPECT_NEAR(GameScreenRules::PictureHeight(2850), 624.0f, 0.02f);
}
}  // namespace
