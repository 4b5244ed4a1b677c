/*
 * Checks when a ship is offered for coins, which one it is, and how the offer ends. One test calls
 * OfferedSkin directly over a table of levels, coins and unlocked ships. The others store progress
 * through PlayerInfoCtrl, call CheckOpen, step a frame and then tap or go back on the opened view.
 * Progress has to be stored before CheckOpen, since the offer is chosen from it. Cloud save
 * requests land in a recording stub that the fixture installs.
 */
#include "screens/ship/ShipBuySkinTipView.h"

#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Stands in for the cloud save receiver and keeps the reason of each request in order, so tests
// can count one kind of save.
struct SaveNowLog : ICloudSaveNotices {
    std::vector<std::string> reasons;
    void SaveCloudSaveNow(const std::string& reason) override { reasons.push_back(reason); }
};

class ShipBuySkinTipViewTest : public EngineFixture {
protected:
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
    // Adds to the unlocked ships without locking the others; a caller that needs an exact set
    // locks them all first.
    static void Unlock(std::set<int> skins) {
        for (int s : skins) PlayerInfoCtrl::SaveShipSkinState(s, SkinState::IsUnlock);
    }
    static GameObject* Offer() { return GameObject::Find("Canvas/ShipBuySkinTipView"); }
    // Must stay declared before installed, which holds its address: members are destroyed in
    // reverse order, so the installation ends while the log still exists.
    SaveNowLog saves;
    CloudSaveNotices::Installation installed{&saves};
};

struct OfferCase {
    const char* name;
    int shipLevel;  // 0-based
    int coins;
    std::set<int> unlocked;
    // Index of the ship expected in the offer, or -1 for no offer; 0 is a real ship.
    int offered;
};

// The offer comes at the listed levels with the dearest locked ship the coins pay for.
TEST_F(ShipBuySkinTipViewTest, OfferedSkinByLevelCoinsAndLocks) {
    // Levels are 0-based, so 22 is the level 23 of the row's name. With only ship 0 unlocked, 1000
    // coins reach ship 1, 1500 reach ship 2 and 4000 reach ship 8. With ships 4 to 8 owned as
    // well, 4000 coins fall back to ship 3.
    const OfferCase cases[] = {
        {"level 23, rich", 22, 4000, {0}, 8},
        {"level 23, 1500 coins", 22, 1500, {0}, 2},
        {"exactly the price", 52, 1000, {0}, 1},
        {"the top ships owned", 72, 4000, {0, 4, 5, 6, 7, 8}, 3},
        {"a level not listed", 23, 4000, {0}, -1},
        {"level 1", 0, 4000, {0}, -1},
        {"too poor", 92, 999, {0}, -1},
        {"all owned", 152, 100000, {0, 1, 2, 3, 4, 5, 6, 7, 8}, -1},
        {"the free ship still locked", 112, 0, {}, 0},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Skin states outlive a row, so each row starts with every ship locked. That includes ship
        // 0, which the last row needs locked to be offered it at 0 coins.
        for (int s = 0; s < PublicConst::ShipSkinMax; ++s)
            PlayerInfoCtrl::SaveShipSkinState(s, SkinState::IsLock);
        Unlock(c.unlocked);
        EXPECT_EQ(ShipBuySkinTipView::OfferedSkin(c.shipLevel, c.coins), c.offered);
    }
}

// At a listed level the offer opens showing the ship, its price and the coins; buying with
// exactly the price puts the ship in use, saves to the cloud at once and closes.
TEST_F(ShipBuySkinTipViewTest, BuyingPutsTheShipInUse) {
    Unlock({0});
    // Level index 52 is one of the offer levels, and 2500 coins are exactly the price of ship 3,
    // so the purchase must leave 0.
    PlayerInfoCtrl::SaveShipLevel(52);
    PlayerInfoCtrl::SaveCoinCount(2500);
    ShipBuySkinTipView::CheckOpen();
    Driver().StepFrame();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(ShipBuySkinTipView::SkinIdx(), 3);
    EXPECT_EQ(Offer()->FindChild("OpenAnim/BuyBtn/BtnText")->GetComponent<Text>()->GetText(),
              "2500");
    EXPECT_EQ(Offer()->FindChild("OpenAnim/CoinInfo/CoinCount")->GetComponent<Text>()->GetText(),
              "2500");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);

    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipBuySkinTipView/OpenAnim/BuyBtn"));
    Driver().StepFrame();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(3), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 3);
    // Counts this one reason instead of comparing the whole list, so saves made for other reasons
    // do not matter.
    EXPECT_EQ(std::count(saves.reasons.begin(), saves.reasons.end(), "ship_skin_purchase"), 1);
}

// Coins spent elsewhere while the offer shows: buying just closes it; so does back.
TEST_F(ShipBuySkinTipViewTest, TooFewCoinsOrBackOnlyClose) {
    Unlock({0});
    PlayerInfoCtrl::SaveShipLevel(22);
    PlayerInfoCtrl::SaveCoinCount(1000);
    ShipBuySkinTipView::CheckOpen();
    Driver().StepFrame();
    ASSERT_NE(Offer(), nullptr);
    // One coin below the price of ship 1, taken away after the offer has opened, so the purchase
    // has to check the coins again at the tap.
    PlayerInfoCtrl::SaveCoinCount(999);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipBuySkinTipView/OpenAnim/BuyBtn"));
    Driver().StepFrame();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 999);
    EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(1), SkinState::IsLock);
    EXPECT_EQ(std::count(saves.reasons.begin(), saves.reasons.end(), "ship_skin_purchase"), 0);

    // Ship 1 is still locked after the failed purchase, so restoring the 1000 coins brings the
    // offer back at the same level.
    PlayerInfoCtrl::SaveCoinCount(1000);
    ShipBuySkinTipView::CheckOpen();
    Driver().StepFrame();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_TRUE(Offer()->GetComponent<ShipBuySkinTipView>()->OnBack());
    Driver().StepFrame();
    EXPECT_EQ(Offer(), nullptr);

    // Coins and locks are as they were for the last offer, so the level alone keeps this one away.
    PlayerInfoCtrl::SaveShipLevel(23);  // not an offer level
    ShipBuySkinTipView::CheckOpen();
    Driver().StepFrame();
    EXPECT_EQ(Offer(), nullptr);
}
}  // namespace
