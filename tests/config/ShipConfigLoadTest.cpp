/*
 * Reads the fixture ship level, ship level index and daily calendar through ConfigCtrl and checks
 * the values, defaults and refusals its callers get. The loaded level sits in ConfigCtrl's static
 * state, so a load has to come before the checks that read it, and the order of calls within a
 * test matters. Refused lookups are checked twice, by their result and by the errors counted in
 * the log.
 */
#include "config/ConfigFixture.h"

namespace {

class ShipConfigLoadTest : public ConfigFixture {};

TEST_F(ShipConfigLoadTest, ShipLevelGridCellsAndShips) {
    // Cell (x, y) is tileMatrix[y].tileArray[x]; a passenger without "color" is -1.
    ASSERT_TRUE(ConfigCtrl::LoadShipLevelCfg("1"));
    EXPECT_EQ(ConfigCtrl::GetMapSize(), glm::ivec2(4, 3));
    const TileArray* cell = ConfigCtrl::GetCellArray(2, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->passengers.size(), 1u);
    EXPECT_EQ(cell->passengers[0].color, 2);
    EXPECT_EQ(ConfigCtrl::GetCellArray(1, 2)->passengers[0].color, 21);

    const TileArray* tunnel = ConfigCtrl::GetCellArray(0, 2);
    ASSERT_TRUE(tunnel->isTunnel);
    ASSERT_EQ(tunnel->passengers.size(), 2u);
    EXPECT_TRUE(tunnel->passengers[0].isSecret);
    const ShipRole& odd = tunnel->passengers[1];
    EXPECT_EQ(odd.color, -1);
    EXPECT_TRUE(odd.isChained && odd.isFrozen && odd.isReserved);
    EXPECT_EQ(odd.curtainState, 1);
    EXPECT_EQ(odd.bombTimer, 5);

    EXPECT_TRUE(ConfigCtrl::IsNodeDisable(3, 2));
    EXPECT_FALSE(ConfigCtrl::IsNodeDisable(2, 2));
    // The grid is 4 by 3, so x runs from 0 to 3 and y from 0 to 2: this cell is one past the last
    // column, and (0, 3) below is one past the last row.
    EXPECT_TRUE(ConfigCtrl::IsNodeDisable(4, 0)) << "outside the grid is blocked";
    EXPECT_EQ(ConfigCtrl::GetCellArray(0, 3), nullptr);
    // Two lookups above leave the grid but one error is expected in all, so another outside lookup
    // added before this line can change the count.
    EXPECT_EQ(Logs().Count(LogLevel::Error, "outside the ship level"), 1);

    const ShipLevelCfg& level = *ConfigCtrl::shipLevelCfg;
    ASSERT_EQ(level.busConfigs.size(), 2u);
    EXPECT_EQ(level.busConfigs[0].passengerCapacity, 3);
    EXPECT_TRUE(level.busConfigs[0].ShowCupFlag);
    EXPECT_EQ(level.busConfigs[1].passengerCapacity, 0);
    EXPECT_FLOAT_EQ(level.cameraPreset.cameraPosition.y, 12.5f);
    EXPECT_FLOAT_EQ(level.cameraPreset.cameraRotation.x, 60);
    EXPECT_FLOAT_EQ(level.cameraPreset.cameraFov, 40);
    EXPECT_EQ(level.levelTime, 0);
}

TEST_F(ShipConfigLoadTest, ShipIndexAndLoadByIndex) {
    // By index needs the loaded index; past the end keeps the level that was loaded.
    EXPECT_FALSE(ConfigCtrl::LoadShipLevelCfg(1));
    // The refused load above has to stay first: after these lookups the same load by index
    // succeeds.
    EXPECT_FALSE(ConfigCtrl::GetShipLevelData(-1));
    auto entry = ConfigCtrl::GetShipLevelData(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->coin, 25);
    EXPECT_TRUE(entry->hasTip);
    EXPECT_EQ(ConfigCtrl::GetShipLevelData(1)->coin, 20);

    ASSERT_TRUE(ConfigCtrl::LoadShipLevelCfg(1));
    EXPECT_EQ(ConfigCtrl::shipLevelCfg->levelTime, 90);
    EXPECT_FALSE(ConfigCtrl::LoadShipLevelCfg(2));
    // Id 2 belongs to the level at index 1, loaded before; the refused index 2 has not replaced
    // it.
    EXPECT_EQ(ConfigCtrl::shipLevelCfg->id, 2);
}

TEST_F(ShipConfigLoadTest, MonthGiftFollowsTheMonthLength) {
    // 28-day February uses 29; 30-day months take the first 30 entry; 31 has none here.
    struct Case {
        int year, month;
        std::optional<int> firstGift;
    };
    const Case cases[] = {
        {2023, 2, 1}, {2024, 2, 1}, {2024, 4, 1}, {2024, 1, std::nullopt}, {2025, 2, 1}};
    for (const Case& c : cases) {
        // The gift is chosen by the local date, so the clock is set before each lookup.
        Driver().Clock().SetLocal(c.year, c.month, 10, 12, 0, 0, 3600);
        auto gift = ConfigCtrl::GetMonthGiftConfig();
        ASSERT_EQ(gift.has_value(), c.firstGift.has_value()) << c.year << "-" << c.month;
        // Whether a gift exists has been compared by now, so a month without one has nothing left
        // to check.
        if (!gift) continue;
        EXPECT_EQ(gift->GiftLevel.front(), *c.firstGift);
        const int days = CivilDate::DaysInMonth(c.year, c.month);
        EXPECT_EQ(gift->DayCount, days == 28 ? 29 : days);
        EXPECT_EQ(gift->GiftLevel.back(), days == 28 ? 29 : days) << "first match wins";
    }
}

TEST_F(ShipConfigLoadTest, CalendarMonthsAndBoxes) {
    // Month m is entry m - 1; a box item without "itemType" is -1; outside the tables is empty.
    EXPECT_EQ(ConfigCtrl::GetMonthConfig(3).front(), 200);
    // Both values fit (month - 1) * 100 + day index: 200 for the first day of March, 1130 for the
    // 31st of December.
    EXPECT_EQ(ConfigCtrl::GetMonthConfig(12)[30], 1130);
    EXPECT_TRUE(ConfigCtrl::GetMonthConfig(13).empty());
    EXPECT_TRUE(ConfigCtrl::GetMonthConfig(0).empty());
    auto box = ConfigCtrl::GetBoxGiftItems(1);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].itemType, -1);
    EXPECT_EQ(box[0].itemCount, 2);
    EXPECT_TRUE(ConfigCtrl::GetBoxGiftItems(4).empty());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 3);
}

}  // namespace
