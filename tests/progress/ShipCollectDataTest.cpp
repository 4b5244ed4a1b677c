#include "progress/ProgressFixture.h"

#include "platform/storage/Prefs.h"
#include "progress/ProfileStore.h"

namespace {

class ShipCollectDataTest : public ProgressFixture {
protected:
    // The fixture album has two islands of 20 crystals each.
    void StartAt(int index, int inPicture, int waiting) {
        Prefs::SetString("ShipCollectedInfo",
                         std::to_string(index) + "-" + std::to_string(inPicture));
        ShipCollectData::CheckCollectInfo();
        ShipCollectData::AddCollect(waiting);
    }
};

TEST_F(ShipCollectDataTest, OverflowCarriesToTheNextPicture) {
    // 12 in + 25 poured into a 20-picture: complete, 17 left; the profile waits for the screen.
    StartAt(0, 12, 25);
    EXPECT_EQ(ShipCollectData::GetStageCount(), 17);
    ShipCollectData::CalculateProgress();
    EXPECT_EQ(ShipCollectData::uplevel, 1);
    EXPECT_FLOAT_EQ(ShipCollectData::hasCollectedCount, 20);
    EXPECT_EQ(ShipCollectData::collectedCount, 17);
    EXPECT_FLOAT_EQ(ShipCollectData::GetProgRate(), 1.0f);
    EXPECT_EQ(Prefs::GetString("ShipCollectedInfo"), "0-12");

    // The screen stores the next picture and reloads; the 17 then fill it partly.
    ShipCollectData::SaveCollectActLevel(1, 0);
    ShipCollectData::CheckCollectInfo();
    ShipCollectData::CalculateProgress();
    EXPECT_EQ(Prefs::GetString("ShipCollectedInfo"), "1-17");
    EXPECT_EQ(ShipCollectData::collectedCount, 0);
    EXPECT_EQ(ShipCollectData::GetProgValue(), 17);
    EXPECT_EQ(ShipCollectData::uplevel, 1);
}

TEST_F(ShipCollectDataTest, LastPictureDropsTheRest) {
    // On the last picture the overflow is gone, and once full nothing more is collected.
    StartAt(1, 12, 25);
    ShipCollectData::CalculateProgress();
    EXPECT_EQ(ShipCollectData::uplevel, 1);
    EXPECT_EQ(ShipCollectData::collectedCount, 0);
    ShipCollectData::SaveCollectActLevel(-1, 20);
    EXPECT_EQ(Prefs::GetString("ShipCollectedInfo"), "1-20");
    ShipCollectData::CheckCollectInfo();
    EXPECT_TRUE(ShipCollectData::IsMax());
    ShipCollectData::AddCollect(8);
    EXPECT_EQ(ShipCollectData::GetCollectCount(), 0);
}

TEST_F(ShipCollectDataTest, ShortPourIsStoredAtOnce) {
    // 12 in + 5 poured stays in the picture and the profile reads "index-17".
    StartAt(0, 12, 5);
    ShipCollectData::CalculateProgress();
    EXPECT_EQ(Prefs::GetString("ShipCollectedInfo"), "0-17");
    EXPECT_EQ(ShipCollectData::uplevel, 0);
    EXPECT_FALSE(ShipCollectData::IsMax());
    EXPECT_FLOAT_EQ(ShipCollectData::GetProgRate(), 17.0f / 20.0f);
    EXPECT_EQ(flow.notices.back().reason, "ship_collect_progress");
}

TEST_F(ShipCollectDataTest, IndexPastTheTableIsFullAndPoursNothing) {
    // A stored index beyond the table (a longer album elsewhere) never counts completions.
    StartAt(5, 0, 0);
    EXPECT_TRUE(ShipCollectData::IsMax());
    ShipCollectData::collectedCount = 30;
    ShipCollectData::CalculateProgress();
    ShipCollectData::CalculateProgress();
    EXPECT_EQ(ShipCollectData::uplevel, 0);
    EXPECT_EQ(ShipCollectData::collectedCount, 0);
    EXPECT_FLOAT_EQ(ShipCollectData::GetProgRate(), 1.0f);
}

TEST_F(ShipCollectDataTest, TheTwoAlbumsAreSeparate) {
    // Main-mode points go to "CollectedInfo" over its own table; latest-new flags are per album.
    Prefs::SetString("CollectedInfo", "0-4");
    CollectData::CheckCollectInfo();
    CollectData::AddCollect(3);
    CollectData::CalculateProgress();
    EXPECT_EQ(Prefs::GetString("CollectedInfo"), "0-7");
    EXPECT_FALSE(Prefs::HasKey("ShipCollectedInfo"));
    EXPECT_EQ(CollectData::GetCurLevelCondition(), 10);

    EXPECT_FALSE(ShipCollectData::HasOpenLatestNew());
    ShipCollectData::SetHasOpenLatestNew();
    EXPECT_TRUE(ShipCollectData::HasOpenLatestNew());
    EXPECT_FALSE(CollectData::HasOpenLatestNew());
    EXPECT_EQ(ProfileStore::GetInt(ProfileKeyId::ShipCollectMainHasOpenLastestNew), 1);
}

TEST_F(ShipCollectDataTest, PresentingTheNewestPictureReachesTheCloudSave) {
    // The "newest picture presented" flag of either album announces itself when stored; before
    // this it was written past the profile and the cloud save never heard of it.
    struct Case {
        void (*set)();
        const char* reason;
    };
    const Case cases[] = {
        {&ShipCollectData::SetHasOpenLatestNew, "ship_collect_latest_new"},
        {&CollectData::SetHasOpenLatestNew, "main_collect_latest_new"},
    };
    for (const Case& c : cases) {
        flow.notices.clear();
        c.set();
        EXPECT_EQ(flow.notices, (std::vector<RecordingFlow::Notice>{{c.reason, false}}));
    }
}

TEST_F(ShipCollectDataTest, AStoredCountBeyondThePictureShowsItFull) {
    // "0-200" over a 20-crystal island (a save from a longer album): the bar is full, not ten
    // times full.
    StartAt(0, 200, 0);
    EXPECT_FLOAT_EQ(ShipCollectData::GetProgRate(), 1.0f);
}

// A damaged record with a count at the largest int (found by fuzzing): pouring more in neither
// overflows nor turns negative, on a picture of the table and past its end.
TEST_F(ShipCollectDataTest, ACountAtTheLargestIntStaysInRange) {
    for (int index : {0, 421}) {
        SCOPED_TRACE(index);
        StartAt(index, 2147483647, 7);
        EXPECT_GE(ShipCollectData::GetStageCount(), 0);
        ShipCollectData::CalculateProgress();
        EXPECT_GE(ShipCollectData::collectedCount, 0);
        EXPECT_FLOAT_EQ(ShipCollectData::GetProgRate(), 1.0f);
    }
}

}  // namespace
