#include "config/ConfigFixture.h"

#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class ConfigCtrlTest : public ConfigFixture {};

TEST_F(ConfigCtrlTest, LevelIndexEntriesAndDefaults) {
    // Entries read field by field; a missing "coin"/"cupCount" gives 20 coins and 2 cups.
    EXPECT_FALSE(ConfigCtrl::GetLevelData(-1).has_value());
    EXPECT_FALSE(ConfigCtrl::totalCfg.has_value()) << "-1 must not load the index";

    auto first = ConfigCtrl::GetLevelData(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "level1");
    EXPECT_EQ(first->coin, 30);
    EXPECT_EQ(first->crystal, 5);
    EXPECT_EQ(first->cupCount, 0);
    EXPECT_EQ(first->SceneBgId, 1);
    EXPECT_EQ(first->pieceInfo, "2:island");

    auto second = ConfigCtrl::GetLevelData(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->coin, 20);
    EXPECT_EQ(second->cupCount, 2);
    EXPECT_EQ(second->difficult, "1");

    EXPECT_FALSE(ConfigCtrl::GetLevelData(5).has_value());
    EXPECT_EQ(Logs().Count(LogLevel::Error, "level index 5"), 1);
}

TEST_F(ConfigCtrlTest, LevelFileLoadsBusesAndLine) {
    // A tunnel entry holds its buses in release order; colours stay index + 1 as stored.
    ASSERT_TRUE(ConfigCtrl::LoadLevelCfg("Levels", "level1"));
    const LevelCfg& level = *ConfigCtrl::levelCfg;
    ASSERT_EQ(level.Buses.size(), 3u);
    EXPECT_EQ(level.Buses[1].TunnelType, 1);
    EXPECT_EQ(level.Buses[1].SeatType, (std::vector<int>{0, 2}));
    EXPECT_EQ(level.Buses[1].Color, (std::vector<int>{3, 5}));
    EXPECT_FLOAT_EQ(level.Buses[0].BusPos().x, 3.5f);
    EXPECT_FLOAT_EQ(level.Buses[0].BusPos().z, -2);
    EXPECT_FALSE(level.Buses[0].ShowCupFlag);
    EXPECT_EQ(level.OriginList.size(), 16u);
    EXPECT_EQ(level.OriginList.front(), 1);
}

TEST_F(ConfigCtrlTest, LoadByIndexNeedsTheIndexAndAnEntry) {
    // Without the index loaded, by-index does nothing; past the end keeps the cached level.
    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", 0));
    EXPECT_FALSE(ConfigCtrl::levelCfg.has_value());

    ASSERT_TRUE(ConfigCtrl::LoadTotalConfig());
    ASSERT_TRUE(ConfigCtrl::LoadLevelCfg("Levels", 1));
    EXPECT_EQ(ConfigCtrl::levelCfg->Buses.size(), 1u);
    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", 5));
    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", -1));
    EXPECT_EQ(ConfigCtrl::levelCfg->Buses.size(), 1u);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(ConfigCtrlTest, MissingAndMalformedLevelsKeepTheCachedOne) {
    // A missing file names folder/level; a malformed or mistyped one names the resource and
    // the parser's complaint; the level loaded before stays.
    ASSERT_TRUE(ConfigCtrl::LoadLevelCfg("Levels", "level1"));

    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", "level3"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "not found: Levels/level3"), 1);

    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", "broken"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Levels/Levels/broken is malformed"), 1);
    EXPECT_TRUE(Logs().Contains("parse_error"));

    EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", "wrongtype"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Levels/Levels/wrongtype is malformed"), 1);
    EXPECT_TRUE(Logs().Contains("type_error"));

    ASSERT_TRUE(ConfigCtrl::levelCfg);
    EXPECT_EQ(ConfigCtrl::levelCfg->Buses.size(), 3u);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 3);
}

TEST_F(ConfigCtrlTest, LevelsPastTheIndexCycleThroughItsSecondHalf) {
    // With 5 entries, levels 0..4 play themselves; from 5 on the board repeats entries 2..4.
    const int want[] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2};
    for (int level = 0; level < 12; ++level)
        EXPECT_EQ(ConfigCtrl::ResolveLevelIndex(level), want[level]) << level;
    EXPECT_EQ(ConfigCtrl::ResolveLevelIndex(-1), -1);
    EXPECT_EQ(ConfigCtrl::ResolveLevelIndex(1000003), 2 + (1000003 - 5) % 3);
    EXPECT_EQ(ConfigCtrl::CurLevelFolderName(LevelConfigFolderType::Normal), "Levels");
    EXPECT_EQ(ConfigCtrl::CurLevelFolderName(static_cast<LevelConfigFolderType>(99)), "Levels");
}

TEST_F(ConfigCtrlTest, ShopAndActivityTables) {
    // "FreeCoinCount" 0 means 100; activity stages past the end are none, quietly.
    ShopConfig shop = ConfigCtrl::GetShowCfg();
    EXPECT_EQ(shop.GetCoinCount(0), 100);
    EXPECT_TRUE(shop.IsCoinItemHidden(0));

    auto stage = ConfigCtrl::GetCollectionActLevelData(1);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->itemType, 0);
    EXPECT_EQ(stage->conditionNum, 5);
    EXPECT_FALSE(ConfigCtrl::GetCollectionActLevelData(2));
    EXPECT_EQ(ConfigCtrl::GetCollectionActStageCount(), 2);

    auto piece = ConfigCtrl::GetShipCollectIdConfig(1);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Id, 8);
    EXPECT_FALSE(ConfigCtrl::GetShipCollectIdConfig(2));
    EXPECT_EQ(ConfigCtrl::GetCollectIdConfig(0)->Condition, 10);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

class ConfigCtrlEmptyRootTest : public ConfigFixture {
protected:
    ConfigCtrlEmptyRootTest() : ConfigFixture(BUSPIER_TEST_FIXTURES "/config/none") {}
};

TEST_F(ConfigCtrlEmptyRootTest, MissingFilesLogOnceAndAnswerNone) {
    // Each missing file is one error, except the two collection tables which stay silent.
    EXPECT_FALSE(ConfigCtrl::SetCollectConfig());
    EXPECT_FALSE(ConfigCtrl::SetShipCollectConfig());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);

    EXPECT_FALSE(ConfigCtrl::GetLevelData(0));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "not found: Config/levelconfig"), 1);
    EXPECT_FALSE(ConfigCtrl::LoadShipLevelCfg("1"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "not found: 1 True"), 1);
    EXPECT_FALSE(ConfigCtrl::LoadShipLevelCfg("12"));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "not found: 12 False"), 1);
    EXPECT_EQ(ConfigCtrl::GetShowCfg().GetCoinCount(0), 100);
    EXPECT_FALSE(ConfigCtrl::GetMonthGiftConfig());
    EXPECT_TRUE(ConfigCtrl::GetBoxGiftItems(0).empty());
    EXPECT_EQ(ConfigCtrl::GetLevelCount(), 0);
    EXPECT_EQ(ConfigCtrl::ResolveLevelIndex(3), -1);
}

// Files written by the test, so one resource can turn bad between two loads. The folder is a
// base so that it exists before the engine that reads from it.
struct TempRoot {
    TempRoot() { std::filesystem::create_directories(dir.Path() + "/Config/Activity"); }
    TempDir dir;
};

class ConfigCtrlRewriteTest : private TempRoot, public EngineFixture {
protected:
    ConfigCtrlRewriteTest() : EngineFixture(ConfigFixtureOptions(dir.Path())) {}
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = dir.Path() + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Remove(const std::string& path) {
        std::filesystem::remove(dir.Path() + "/" + path + ".json");
    }
};

TEST_F(ConfigCtrlRewriteTest, MalformedReloadKeepsThePreviousRecord) {
    // The index, the calendar and the shop keep what they had when their file turns bad.
    Write("Config/levelconfig", R"({"TotalConfig":[{"name":"a"},{"name":"b"}]})");
    Write("Config/Activity/ShopConfig", R"({"FreeCoinCount":250})");
    ASSERT_TRUE(ConfigCtrl::LoadTotalConfig());
    ASSERT_TRUE(ConfigCtrl::LoadShopCfg());

    Write("Config/levelconfig", R"({"TotalConfig":[{"name":"a"},)");
    Write("Config/Activity/ShopConfig", R"({"FreeCoinCount":"lots"})");
    EXPECT_FALSE(ConfigCtrl::LoadTotalConfig());
    EXPECT_FALSE(ConfigCtrl::LoadShopCfg());
    EXPECT_EQ(ConfigCtrl::GetLevelCount(), 2);
    EXPECT_EQ(ConfigCtrl::GetShowCfg().GetCoinCount(0), 250);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/levelconfig is malformed"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Activity/ShopConfig is malformed"), 1);

    // A JSON value that is not an object is malformed too, not a crash.
    Write("Config/levelconfig", "null");
    EXPECT_FALSE(ConfigCtrl::LoadTotalConfig());
    Write("Config/levelconfig", "[1,2]");
    EXPECT_FALSE(ConfigCtrl::LoadTotalConfig());
    EXPECT_EQ(ConfigCtrl::GetLevelCount(), 2);
}

TEST_F(ConfigCtrlRewriteTest, NumbersTheFieldCannotHoldAreRefused) {
    // A number beyond the field's type is a malformed file like a text in its place: converting
    // it would be undefined. The level loaded before stays.
    Write("Config/Levels/Levels/a", R"({"Buses":[{"Color":[2],"SeatType":[0]}],"OriginList":[2]})");
    ASSERT_TRUE(ConfigCtrl::LoadLevelCfg("Levels", "a"));
    const char* const tooBig[] = {
        R"({"Buses":[{"Color":[44444444444444444445],"SeatType":[0]}]})",  // beyond 64 bits
        R"({"Buses":[{"Color":[1e20],"SeatType":[0]}]})",
        R"({"Buses":[{"TunnelType":-3000000000}]})",
        R"({"OriginList":[4294967297]})",
        R"({"Buses":[{"TunnelType":2.5e9}]})",
    };
    for (const char* text : tooBig) {
        Write("Config/Levels/Levels/b", text);
        EXPECT_FALSE(ConfigCtrl::LoadLevelCfg("Levels", "b")) << text;
        ASSERT_TRUE(ConfigCtrl::levelCfg.has_value());
        EXPECT_EQ(ConfigCtrl::levelCfg->OriginList, std::vector<int>{2}) << text;
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Levels/Levels/b is malformed"), 5);
    // At the edges of the type the numbers still load.
    Write("Config/Levels/Levels/b", R"({"OriginList":[2147483647,-2147483648,3.0]})");
    ASSERT_TRUE(ConfigCtrl::LoadLevelCfg("Levels", "b"));
    EXPECT_EQ(ConfigCtrl::levelCfg->OriginList, (std::vector<int>{2147483647, -2147483648, 3}));
}

TEST_F(ConfigCtrlRewriteTest, EveryLoaderSurvivesBadAndMissingFiles) {
    // For each file: a good load is cached; a truncated, non-object or mistyped file and then a
    // missing one each fail with one error naming it (the two albums stay silent when missing),
    // and the cached record is still the good one.
    struct Case {
        const char* path;
        std::function<bool()> load;
        std::function<int()> probe;  // a number read from the cached record
        int want;                    // ... after the good file
        const char* good;
        const char* mistyped;
        const char* notFound;  // nullptr: a missing file is silent
    };
    const Case cases[] = {
        {"Config/levelconfig", [] { return ConfigCtrl::LoadTotalConfig(); },
         [] { return ConfigCtrl::GetLevelCount(); }, 3,
         R"({"TotalConfig":[{"name":"a"},{"name":"b"},{"name":"c"}]})",
         R"({"TotalConfig":[{"name":7}]})", "not found: Config/levelconfig"},
        {"Config/Levels/Levels/x", [] { return ConfigCtrl::LoadLevelCfg("Levels", "x"); },
         [] { return static_cast<int>(ConfigCtrl::levelCfg->OriginList.size()); }, 4,
         R"({"Buses":[],"OriginList":[1,2,3,4]})", R"({"Buses":[{"Color":"red"}]})",
         "not found: Levels/x"},
        {"Config/Activity/CollectionAct", [] { return ConfigCtrl::LoadCollectionActCfg(); },
         [] { return ConfigCtrl::GetCollectionActLevelData(0)->conditionNum; }, 6,
         R"({"TotalConfig":[{"itemType":4,"itemCount":50,"conditionNum":6}]})",
         R"({"TotalConfig":{"conditionNum":1}})", "not found: Config/Activity/CollectionAct"},
        {"Config/Activity/ShopConfig", [] { return ConfigCtrl::LoadShopCfg(); },
         [] { return ConfigCtrl::GetShowCfg().GetCoinCount(0); }, 250, R"({"FreeCoinCount":250})",
         R"({"HideFreeCoin":"yes"})", "not found: Config/Activity/ShopConfig"},
        {"Config/collect", [] { return ConfigCtrl::SetCollectConfig(); },
         [] { return ConfigCtrl::GetCollectIdConfig(0)->Condition; }, 12,
         R"({"IdGroup":[{"Id":1,"Condition":12,"GroupId":0}]})", R"({"IdGroup":[[1]]})", nullptr},
        {"Config/shipcollect", [] { return ConfigCtrl::SetShipCollectConfig(); },
         [] { return ConfigCtrl::GetShipCollectIdConfig(0)->Condition; }, 33,
         R"({"IdGroup":[{"Id":2,"Condition":33,"GroupId":0}]})",
         R"({"IdGroup":[{"Condition":"many"}]})", nullptr},
        {"Config/ShipLevel/7", [] { return ConfigCtrl::LoadShipLevelCfg("7"); },
         [] { return ConfigCtrl::GetMapSize().x; }, 1,
         R"({"gridX":1,"gridY":1,"tileMatrix":[{"tileArray":[{}]}]})",
         R"({"gridX":1,"tileMatrix":[{"tileArray":[{"passengers":[{"color":"red"}]}]}]})",
         "not found: 7 False"},
        {"Config/shiplevelconfig", [] { return ConfigCtrl::LoadShipTotalConfig(); },
         [] { return ConfigCtrl::GetShipLevelCount(); }, 2,
         R"({"TotalConfig":[{"name":"7"},{"name":"8"}]})", R"({"TotalConfig":[{"hasTip":2}]})",
         "not found: Config/shiplevelconfig"},
        {"Config/ShipDailyConfig", [] { return ConfigCtrl::LoadDailyLevelConfig(); },
         [] { return ConfigCtrl::GetMonthConfig(1).at(0); }, 41,
         R"({"MonthConfigGroup":[{"DayLevelIdx":[41]}]})",
         R"({"BoxGifts":[{"Items":[{"itemType":"coin"}]}]})", "not found: Config/ShipDailyConfig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Logs().Clear();
        Write(c.path, c.good);
        ASSERT_TRUE(c.load());
        const int cached = c.probe();
        EXPECT_EQ(cached, c.want);

        const std::string malformed = std::string(c.path) + " is malformed";
        for (const char* bad : {R"({"TotalConfig":[)", "[1,2]", "\"text\"", c.mistyped}) {
            Write(c.path, bad);
            EXPECT_FALSE(c.load()) << bad;
            EXPECT_EQ(c.probe(), cached) << bad;
        }
        EXPECT_EQ(Logs().Count(LogLevel::Error, malformed), 4);

        Remove(c.path);
        EXPECT_FALSE(c.load());
        EXPECT_EQ(c.probe(), cached);
        EXPECT_EQ(Logs().Count(LogLevel::Error, "not found"), c.notFound ? 1 : 0);
        if (c.notFound) {
            EXPECT_EQ(Logs().Count(LogLevel::Error, c.notFound), 1);
        }
        EXPECT_EQ(Logs().Count(LogLevel::Error), 4 + (c.notFound ? 1 : 0));
    }
}

}  // namespace
