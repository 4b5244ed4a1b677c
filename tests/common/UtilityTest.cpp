#include "common/Utility.h"

#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "platform/loop/Clock.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

int64_t AsUtc(int y, int m, int d, int h = 0, int mi = 0) {
    return CivilDate::DaysFromCivil(y, m, d) * 86400 + h * 3600 + mi * 60;
}

class UtilityTest : public EngineFixture {
protected:
    void SetLocal(int y, int m, int d, int h, int mi, int offsetHours) {
        Driver().Clock().SetLocal(y, m, d, h, mi, 0, offsetHours * 3600);
    }
};

TEST_F(UtilityTest, StampsReadTheLocalClockAsIfItWereUtc) {
    // 2024-03-10 15:00 on the wall gives the same stamps in Shanghai and in New York.
    for (int offset : {8, -5, 0}) {
        SetLocal(2024, 3, 10, 15, 0, offset);
        EXPECT_EQ(Utility::GetCurTimeStamp(), AsUtc(2024, 3, 10, 15)) << offset;
        EXPECT_EQ(Utility::GetCurTimeStampMilli(), AsUtc(2024, 3, 10, 15) * 1000) << offset;
        EXPECT_EQ(Utility::GetCurDay24TimeStamp(), AsUtc(2024, 3, 11)) << offset;
        EXPECT_EQ(Utility::GetNextMonthFirstDayZeroStamp(), AsUtc(2024, 4, 1)) << offset;
    }
}

TEST_F(UtilityTest, OnlyTheCollectionWeekStartIsTrueUnixTime) {
    // Sunday 2024-03-10 00:00 local is 16:00 the day before in UTC at +8, and 05:00 at -5.
    SetLocal(2024, 3, 13, 9, 30, 8);  // a Wednesday
    EXPECT_EQ(Utility::GetCollectActStartStamp(), AsUtc(2024, 3, 9, 16));
    SetLocal(2024, 3, 13, 9, 30, -5);
    EXPECT_EQ(Utility::GetCollectActStartStamp(), AsUtc(2024, 3, 10, 5));
    SetLocal(2024, 3, 10, 0, 0, 0);  // on Sunday itself, today counts
    EXPECT_EQ(Utility::GetCollectActStartStamp(), AsUtc(2024, 3, 10));
}

TEST_F(UtilityTest, NextWeekDayIsAlwaysInTheFuture) {
    // 2024-03-10 is a Sunday: asking for Sunday gives a week later, Monday the next day.
    SetLocal(2024, 3, 10, 23, 59, 3);
    EXPECT_EQ(Utility::GetNextWeekDayZeroStamp(0), AsUtc(2024, 3, 17));
    EXPECT_EQ(Utility::GetNextWeekDayZeroStamp(1), AsUtc(2024, 3, 11));
    EXPECT_EQ(Utility::GetNextWeekDayZeroStamp(6), AsUtc(2024, 3, 16));
}

TEST_F(UtilityTest, MonthAndYearRollOver) {
    // December rolls into January of the next year; a leap February ends on the 29th.
    SetLocal(2024, 12, 31, 22, 0, 1);
    EXPECT_EQ(Utility::GetNextMonthFirstDayZeroStamp(), AsUtc(2025, 1, 1));
    EXPECT_EQ(Utility::GetCurDay24TimeStamp(), AsUtc(2025, 1, 1));
    SetLocal(2024, 2, 29, 12, 0, 0);
    EXPECT_EQ(Utility::GetCurDay24TimeStamp(), AsUtc(2024, 3, 1));
}

TEST(ChangeCountNum, ShortensLargeNumbers) {
    // Shortest decimal, no trailing zeros, cut (not rounded) at one or two places.
    struct Case {
        int n;
        const char* text;
    };
    const Case cases[] = {{0, "0"},          {999999, "999999"},        {1000000, "1M"},
                          {1234567, "1.2M"}, {1999999, "1.9M"},         {12000000, "12M"},
                          {999999999, "999.9M"}, {1000000000, "1B"},   {2147483647, "2.14B"},
                          {1010000000, "1.01B"}, {-5, "-5"}};
    for (const Case& c : cases) EXPECT_EQ(Utility::ChangeCountNum(c.n), c.text) << c.n;
}

TEST(GameEnums, NamesAndTables) {
    // Names become profile keys and resource paths; a level file's colour 1 is DarkGreen.
    EXPECT_EQ(EnumName(ItemType::BusColor), "BusColor");
    EXPECT_EQ(EnumName(static_cast<ItemType>(3)), "3");
    EXPECT_EQ(EnumName(AudioType::CarCrash), "CarCrash");
    EXPECT_EQ(EnumName(LocalizationType::ITA), "ITA");
    EXPECT_EQ(static_cast<ColorType>(1 - 1), ColorType::DarkGreen);
    EXPECT_EQ(SeatCount(BusSeatType::TenSeat), 10);
    EXPECT_EQ(static_cast<int>(SceneTunnelType::GoldKey) + 1, static_cast<int>(SceneTunnelType::GoldLock));
    EXPECT_EQ(PublicConst::LevelConfigFolderNames[static_cast<int>(LevelConfigFolderType::Normal)], "Levels");
    EXPECT_FLOAT_EQ(PublicConst::Colors[4].r, 194 / 255.0f);
    EXPECT_EQ(PublicConst::ShipPrice, PublicConst::CarPrice);
}

TEST_F(UtilityTest, ScreenMeasuresAreCachedUntilReset) {
    // The safe-area margin is computed once; a reset picks up a new screen.
    GetEngine().GetInput().safeAreaSet = true;
    GetEngine().GetInput().safeArea = {0, 0, 768, 1350};
    EXPECT_EQ(Utility::GetSafeAreaBack(), 75);
    GetEngine().GetInput().safeArea = {0, 0, 768, 1425};
    EXPECT_EQ(Utility::GetSafeAreaBack(), 75);
    Utility::ResetCaches();
    EXPECT_EQ(Utility::GetSafeAreaBack(), 0);
    EXPECT_FLOAT_EQ(Utility::GetScreenRate(), 1425.0f / 768.0f);
}

// Two scenes that hold nothing but a root canvas.
struct TwoScenes {
    TwoScenes() {
        std::filesystem::create_directories(dir.Path() + "/Scene");
        for (const char* name : {"One", "Two"})
            std::ofstream(dir.Path() + "/Scene/" + name + ".json")
                << R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}]}]})";
    }
    HeadlessDriver::Options Options() const {
        HeadlessDriver::Options o;
        o.resourcesRoot = dir.Path();
        return o;
    }
    TempDir dir;
};

class SceneLoadTest : private TwoScenes, public EngineFixture {
protected:
    SceneLoadTest() : EngineFixture(Options()) {}
};

TEST_F(SceneLoadTest, MeasuresCachedInOneSceneAreForgottenByTheNext) {
    // The root canvas size read in one scene is not what the next scene, on a turned screen, sees.
    ASSERT_TRUE(Driver().LoadScene("One"));
    const float upright = Utility::GetRootCanvasWidth();
    GetEngine().GetInput().screenWidth = 1425;
    GetEngine().GetInput().screenHeight = 768;
    EXPECT_EQ(Utility::GetRootCanvasWidth(), upright);  // cached within the scene
    ASSERT_TRUE(Driver().LoadScene("Two"));
    EXPECT_GT(Utility::GetRootCanvasWidth(), upright);
}

}  // namespace
