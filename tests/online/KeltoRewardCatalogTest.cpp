// The reward vocabulary: which keys name which grant, what a grant does to the profile, and the
// names players see.
#include "config/ConfigCtrl.h"
#include "online/KeltoRewardCatalog.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace Kelto;
using C = KeltoRewardCatalog;

namespace {

class KeltoRewardCatalogTest : public EngineFixture {};

TEST_F(KeltoRewardCatalogTest, RewardKeysResolve) {
    // Every way a key names a grant, and keys that name nothing.
    struct Case {
        const char* key;
        std::optional<int> id;
    };
    const std::vector<Case> cases = {
        {"1", C::Coins},
        {"4", C::Coins},
        {"2", C::BusColor},
        {"3", C::PassengerColor},
        {"0", C::BusColor},
        {"1103", 1103},
        {"1405", 1405},
        {"1106", std::nullopt},  // main skins stop at 5
        {"1409", std::nullopt},
        {"5", std::nullopt},
        {"999", std::nullopt},
        {"-4", C::Coins},  // "-" is stripped before reading
        {"BusColor", C::BusColor},
        {"passenger_color", C::PassengerColor},
        {"DirBoard", C::DirBoard},
        {"queue-jump", C::DirBoard},
        {"  COINS ", C::Coins},
        {"coin", C::Coins},
        {"Money", C::Coins},
        {"gold", C::Coins},
        {"skin_unlock_3", 1103},
        {"skinunlock0", 1100},
        {"currentskin2", 1202},
        {"ship_skin_unlock_8", 1308},
        {"shipcurrentskin1", 1401},
        {"skinunlock", std::nullopt},
        {"skinunlock6", std::nullopt},
        {"skinunlock99", std::nullopt},
        {"skinunlock3x", std::nullopt},
        {"co ins", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"gems", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::TryResolveRewardIdentifier(c.key), c.id) << "key \"" << c.key << "\"";
    }
}

TEST_F(KeltoRewardCatalogTest, GrantsChangeTheProfile) {
    // Boosters and coins add up, skins become owned (and in use for the "current" ranges), an
    // id outside the table grants nothing and warns once.
    PlayerInfoCtrl::SaveCoinCount(100);
    EXPECT_TRUE(C::ApplyRewardItem(C::Coins, 500));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 600);
    EXPECT_TRUE(C::ApplyRewardItem(C::DirBoard, 2));
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 2);
    EXPECT_TRUE(C::ApplyRewardItem(1103, 1));
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(3), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 0);
    EXPECT_TRUE(C::ApplyRewardItem(1202, 1));
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(2), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 2);
    EXPECT_TRUE(C::ApplyRewardItem(1408, 1));
    EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(8), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 8);

    EXPECT_FALSE(C::ApplyRewardItem(3, 5));
    EXPECT_FALSE(C::ApplyRewardItem(1150, 1));
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "KeltoRewardCatalog: unsupported reward item id=3"),
              1);
    EXPECT_FALSE(C::ApplyRewardItem(C::Coins, -50));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 600);
}

TEST_F(KeltoRewardCatalogTest, CountsSaturateInsteadOfOverflowing) {
    // A huge grant on a large count stays at the largest count, never wraps negative.
    PlayerInfoCtrl::SaveCoinCount(std::numeric_limits<int>::max() - 10);
    EXPECT_TRUE(C::ApplyRewardItem(C::Coins, 1000));
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), std::numeric_limits<int>::max());
}

TEST_F(KeltoRewardCatalogTest, DisplayNames) {
    // Booster titles come from the texts; the rest are fixed names.
    EXPECT_EQ(C::GetRewardDisplayName(C::BusColor), ConfigCtrl::GetStringByKey("itemName0"));
    EXPECT_EQ(C::GetRewardDisplayName(C::DirBoard), "Helicopter");
    EXPECT_EQ(C::GetRewardDisplayName(C::Coins), "Coins");
    EXPECT_EQ(C::GetRewardDisplayName(1201), "Bus Skin");
    EXPECT_EQ(C::GetRewardDisplayName(1302), "Ship Skin");
    EXPECT_EQ(C::GetRewardDisplayName(3), "Reward");
}

}  // namespace
