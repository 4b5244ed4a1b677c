#include "progress/ProfileStore.h"

#include "platform/storage/Prefs.h"
#include "progress/ProgressFixture.h"

namespace {

using K = ProfileKeyId;

class ProfileStoreTest : public ProgressFixture {};

TEST_F(ProfileStoreTest, FamilyMembersTakeTheirSuffix) {
    // A numbered family appends decimal digits; an item family the ItemType's name, or the
    // digits of a value without a name.
    EXPECT_EQ(ProfileStore::KeyText(K::ItemCount, 4), "ItemCount4");
    EXPECT_EQ(ProfileStore::KeyText(K::ShipMainDailyLevelDayState, 31),
              "ShipMainDailyLevelDayState31");
    EXPECT_EQ(ProfileStore::KeyText(K::HasGetItem, 0), "HasGetItemBusColor");
    EXPECT_EQ(ProfileStore::KeyText(K::HasGetItem, 3), "HasGetItem3");
    EXPECT_EQ(ProfileStore::KeyText(K::Vibrate), "Vibrate");
}

TEST_F(ProfileStoreTest, QuietWritesAndDeletesRaiseNoNotice) {
    // The calendar's month reset and the cloud save's own writes announce nothing per key.
    ProfileStore::SetMember(K::ShipMainDailyLevelDayState, 5, 3, ProfileWrite::Quiet);
    ProfileStore::SetInt(K::CurLevel, 9, ProfileWrite::Quiet);
    EXPECT_EQ(ProfileStore::GetMember(K::ShipMainDailyLevelDayState, 5), 3);
    EXPECT_EQ(ProfileStore::GetInt(K::CurLevel), 9);
    ProfileStore::DeleteMember(K::ShipMainDailyLevelDayState, 5);
    EXPECT_FALSE(ProfileStore::Has(K::ShipMainDailyLevelDayState, 5));
    EXPECT_TRUE(flow.notices.empty());

    // The same write announced carries the row's reason.
    ProfileStore::SetMember(K::ShipMainDailyLevelDayState, 5, 3);
    EXPECT_EQ(flow.notices,
              (std::vector<RecordingFlow::Notice>{{"ship_daily_level_state", false}}));
}

TEST_F(ProfileStoreTest, ACallThatDoesNotFitItsRowLogsAndFallsBack) {
    // A plain read of a family, a text read of an integer, a switch write on a text: one error
    // each, the default back, nothing stored, nothing announced.
    ProfileStore::SetInt(K::CurLevel, 7);
    flow.notices.clear();
    Logs().Clear();
    EXPECT_EQ(ProfileStore::GetInt(K::ItemCount), 0);
    EXPECT_EQ(ProfileStore::GetText(K::CurLevel), "");
    EXPECT_EQ(ProfileStore::GetMember(K::CurLevel, 1), 0);
    ProfileStore::SetSwitch(K::CollectedInfo, false);
    ProfileStore::SetText(K::Sound, "1");
    ProfileStore::SetInt(K::SkinIndexState, 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 6);
    EXPECT_FALSE(Prefs::HasKey("CollectedInfo"));
    EXPECT_FALSE(Prefs::HasKey("Sound"));
    EXPECT_FALSE(Prefs::HasKey("SkinIndexState"));
    EXPECT_EQ(ProfileStore::GetInt(K::CurLevel), 7);
    EXPECT_TRUE(flow.notices.empty());
}

}  // namespace
