#include "progress/ProgressFixture.h"

#include "platform/storage/Prefs.h"
#include "progress/ProfileStore.h"

namespace {

// The fixture activity: stage 0 pays 100 coins after 3 cups, stage 1 one shuffle after 5.
class CollectActDataTest : public ProgressFixture {
protected:
    static int StoredCups() { return ProfileStore::GetInt(ProfileKeyId::CollectActCollectedCount); }
    void Load(int level, int prog) {
        PlayerInfoCtrl::SaveCollectActLevel(level, prog);
        CollectActData::CheckCollectActInfo();
    }
};

TEST_F(CollectActDataTest, CupsCountFromTheSixthLevel) {
    // Stored level 4 after the raise: ignored; 5: counted and stored.
    Load(0, 0);
    PlayerInfoCtrl::SaveLevel(4);
    CollectActData::AddCollect(2);
    EXPECT_EQ(CollectActData::GetCollectCount(), 0);
    PlayerInfoCtrl::SaveLevel(5);
    CollectActData::AddCollect(2);
    CollectActData::AddCollect(1);
    EXPECT_EQ(CollectActData::GetCollectCount(), 3);
    EXPECT_EQ(StoredCups(), 3);
}

TEST_F(CollectActDataTest, StoredCupsReachTheCloudSave) {
    // Every store of the waiting cups announces itself, like every other progress write; before
    // this the count changed on the device without the cloud save hearing of it.
    Load(0, 0);
    PlayerInfoCtrl::SaveLevel(8);
    flow.notices.clear();
    CollectActData::AddCollect(2);
    EXPECT_EQ(flow.notices, (std::vector<RecordingFlow::Notice>{{"collect_activity_cups", false}}));

    // Counting them in stores the remainder (announced) and the stage's progress (announced).
    flow.notices.clear();
    CollectActData::CalculateReward();
    EXPECT_EQ(StoredCups(), 0);
    EXPECT_EQ(flow.notices,
              (std::vector<RecordingFlow::Notice>{{"collect_activity_cups", false},
                                                  {"collect_activity_progress", false}}));

    // Ignored cups store nothing and say nothing.
    PlayerInfoCtrl::SaveLevel(3);
    flow.notices.clear();
    CollectActData::AddCollect(5);
    EXPECT_TRUE(flow.notices.empty());
}

TEST_F(CollectActDataTest, StageCompletesAndPays) {
    // 2 counted + 4 cups over a 3-cup stage: reward 100 coins, 3 cups carried, bar full.
    Load(0, 2);
    PlayerInfoCtrl::SaveLevel(10);
    CollectActData::AddCollect(4);
    CollectActData::CalculateReward();
    EXPECT_EQ(CollectActData::uplevel, 1);
    EXPECT_EQ(CollectActData::GetReward().at(4), 100);
    EXPECT_EQ(CollectActData::collectedCount, 3);
    EXPECT_EQ(StoredCups(), 3);
    EXPECT_FLOAT_EQ(CollectActData::GetProgRate(), 1.0f);

    // The start screen stores the next stage and counts on: 3 of 5, nothing paid.
    CollectActData::SaveCollectActLevel(1, 0);
    CollectActData::CheckCollectActInfo();
    CollectActData::CalculateReward();
    EXPECT_EQ(CollectActData::uplevel, 1);
    EXPECT_EQ(CollectActData::GetProgValue(), 3);
    EXPECT_EQ(Prefs::GetString("CollectActInfo"), "1-3");
    EXPECT_EQ(CollectActData::collectedCount, 0);
    EXPECT_EQ(CollectActData::GetReward().size(), 1u);
    CollectActData::ClearRewardDic();
    EXPECT_TRUE(CollectActData::GetReward().empty());
}

TEST_F(CollectActDataTest, AllStagesDoneShowsFullAndIgnoresCups) {
    // Past the last stage the bar is full at the last stage's size and cups are ignored.
    Load(2, 0);
    EXPECT_TRUE(CollectActData::IsGetMax());
    EXPECT_EQ(CollectActData::preConditionNum, 5);
    EXPECT_FLOAT_EQ(CollectActData::GetProgRate(), 1.0f);
    PlayerInfoCtrl::SaveLevel(20);
    CollectActData::AddCollect(4);
    EXPECT_EQ(CollectActData::GetCollectCount(), 0);
    CollectActData::CalculateReward();
    EXPECT_EQ(CollectActData::GetProgValue(), 5);
    EXPECT_EQ(Prefs::GetString("CollectActInfo"), "2-5");
}

TEST_F(CollectActDataTest, NewWeekRestartsButKeepsWaitingCups) {
    // A window from last week resets stage and progress; uncounted cups survive.
    Driver().Clock().SetLocal(2024, 3, 13, 10, 0, 0, 0);  // Wednesday
    CollectActData::CheckActTime();
    Load(1, 4);
    Prefs::SetInt("CollectActCollectedCount", 2);

    Driver().Clock().SetLocal(2024, 3, 16, 23, 0, 0, 0);  // Saturday, same week
    CollectActData::CheckActTime();
    CollectActData::CheckCollectActInfo();
    EXPECT_EQ(CollectActData::GetCurLevel(), 1);

    Driver().Clock().SetLocal(2024, 3, 17, 0, 0, 1, 0);  // Sunday: a new week
    CollectActData::CheckActTime();
    CollectActData::CheckCollectActInfo();
    EXPECT_EQ(CollectActData::GetCurLevel(), 0);
    EXPECT_EQ(CollectActData::GetProgValue(), 0);
    EXPECT_EQ(CollectActData::GetCollectCount(), 2);
    EXPECT_EQ(PlayerInfoCtrl::GetLatestCollectActStartTime(),
              CivilDate::DaysFromCivil(2024, 3, 17) * 86400);
}

TEST_F(CollectActDataTest, LevelStartLoadsTheMainIndex) {
    // SetCurLevelRate only makes sure the level index is there.
    EXPECT_FALSE(ConfigCtrl::totalCfg);
    CollectActData::SetCurLevelRate();
    EXPECT_TRUE(ConfigCtrl::totalCfg);
}

TEST_F(CollectActDataTest, StoredProgressBeyondTheStageShowsAFullBar) {
    // "0-999" over a 3-cup stage (a save from another activity table): the bar is full.
    Load(0, 999);
    EXPECT_FLOAT_EQ(CollectActData::GetProgRate(), 1.0f);
}

}  // namespace
