/*
 * Exercises the stored player profile from both ends: values go in through PlayerInfoCtrl and are
 * checked in Prefs, or are planted in Prefs and read back through the accessors. The recording
 * flow collects the cloud notices that writes raise, so tests clear it just before the step they
 * measure. Date rules run against a driver clock set to a local time and a UTC offset in seconds,
 * and that clock has to be set before the check that depends on it. Counting of online time and
 * the channel's user info also need a carrier object with a PlayerInfoTick, and the online tests
 * add a journal for sent events.
 */
#include "progress/ProgressFixture.h"

#include "common/Utility.h"
#include "platform/core/StaticState.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoTick.h"
#include "progress/ProfileStore.h"
#include "support/RecordingJournal.h"

#include <functional>
#include <limits>
#include <set>

namespace {

using DS = DailyDayLevelState;

class PlayerInfoCtrlTest : public ProgressFixture {
protected:
    // Returns the raw stored number, which is why the tests cast DS values to int before
    // comparing.
    int Day(int d) { return PlayerInfoCtrl::GetShipMainDailyLevelDayState(d); }
};

TEST_F(PlayerInfoCtrlTest, FreshProfileReadsTheDefaults) {
    // Nothing stored: zero levels and counts, settings on but colour assist off, English, skins
    // locked, skin 0 in use.
    EXPECT_EQ(PlayerInfoCtrl::curLevel(), 0);
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 0);
    // The three boosters; the coin count is read by its own getter above.
    for (ItemType t : {ItemType::BusColor, ItemType::PassengerColor, ItemType::DirBoard})
        EXPECT_EQ(PlayerInfoCtrl::GetItemCount(t), 0);
    EXPECT_TRUE(PlayerInfoCtrl::GetVibration());
    EXPECT_TRUE(PlayerInfoCtrl::GetSound());
    EXPECT_TRUE(PlayerInfoCtrl::GetBgm());
    EXPECT_FALSE(PlayerInfoCtrl::GetColourAssist());
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::ENG);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PlayerInfoCtrl::GetSkinState(i), SkinState::IsLock);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(i), SkinState::IsLock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 0);
    // With nothing stored this item already counts as unlocked, unlike the skins above, which
    // start locked.
    EXPECT_TRUE(PlayerInfoCtrl::GetItemUnlocked(ItemType::DirBoard));
    EXPECT_FALSE(PlayerInfoCtrl::HasShowedCrystalGuide());
    EXPECT_FALSE(PlayerInfoCtrl::CheckKey("ItemCount4"));
    EXPECT_EQ(PlayerInfoCtrl::curLevelFolder, LevelConfigFolderType::Normal);
    EXPECT_TRUE(PlayerInfoCtrl::userId.empty());
    EXPECT_TRUE(PlayerInfoCtrl::curShipDayData.IsEmpty);
    // Has to stay last, since it covers the reads above. HasShowedShipTipGuide and
    // GetLatestCollectActStartTime are not among them because their first call also stores a
    // value.
    EXPECT_TRUE(flow.notices.empty()) << "reading never notifies";
}

TEST_F(PlayerInfoCtrlTest, KeyFamiliesAndClamp) {
    // Counts live under "ItemCount" + value, unlock flags under "HasGetItem" + name; -5 is 0.
    PlayerInfoCtrl::SaveCoinCount(800);
    EXPECT_EQ(Prefs::GetInt("ItemCount4"), 800);
    PlayerInfoCtrl::SaveItemCount(ItemType::DirBoard, -5);
    // The key is checked first because a count of 0 would also be read if nothing had been stored.
    EXPECT_TRUE(Prefs::HasKey("ItemCount2"));
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 0);
    PlayerInfoCtrl::SetItemUnlocked(ItemType::BusColor);
    EXPECT_EQ(Prefs::GetInt("HasGetItemBusColor"), 1);
    // The value 3 has no item name, so the key ends in the number instead: "HasGetItem3".
    PlayerInfoCtrl::SetItemUnlockedFlag(static_cast<ItemType>(3), 1);
    EXPECT_EQ(Prefs::GetInt("HasGetItem3"), 1);
    PlayerInfoCtrl::SaveSkinState(4, SkinState::IsUnlock);
    EXPECT_EQ(Prefs::GetInt("SkinIndexState4"), 1);
    PlayerInfoCtrl::SaveShipSkinState(8, SkinState::IsUnlock);
    EXPECT_EQ(Prefs::GetInt("ShipSkinIndexState8"), 1);
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(3, 1);
    EXPECT_EQ(Prefs::GetInt("ShipMainDailyBoxGiftState3"), 1);
}

TEST_F(PlayerInfoCtrlTest, AddedCountsSaturateInsteadOfWrapping) {
    // A grant that would pass the largest count stops there; wrapped, it would have been stored
    // as 0 and the player's whole stock lost. Taking more than there is leaves 0.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int before;
        int added;
        int after;
    };
    // kMax - 1 plus 1 lands exactly on the limit, kMax plus 1 is the first sum beyond it, and 420
    // plus kMax is far beyond. At the other end 3 - 5 = -2 is stored as 0.
    const Case cases[] = {
        {420, 80, 500}, {420, kMax, kMax}, {kMax, 1, kMax}, {kMax - 1, 1, kMax}, {3, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.added));
        // Saving sets the starting count outright, so no case depends on the result of the one
        // before.
        PlayerInfoCtrl::SaveCoinCount(c.before);
        PlayerInfoCtrl::AddItemCount(ItemType::Coin, c.added);
        EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), c.after);
    }
}

TEST_F(PlayerInfoCtrlTest, SettingsAreStoredInverted) {
    // 0 means on so that a missing key is on; "Vibrate" = 1 reads as off.
    Prefs::SetInt("Vibrate", 1);
    EXPECT_FALSE(PlayerInfoCtrl::GetVibration());
    PlayerInfoCtrl::SetSound(false);
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    PlayerInfoCtrl::SetBgm(true);
    // The fallback of -1 keeps a missing key apart from a stored 0, which both read as on.
    EXPECT_EQ(Prefs::GetInt("HasBgm", -1), 0);
    EXPECT_FALSE(PlayerInfoCtrl::GetSound());
    EXPECT_TRUE(PlayerInfoCtrl::GetBgm());
    // A language number this build does not know reads as English.
    Prefs::SetInt("ClientLanguageType", 42);
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::ENG);
}

TEST_F(PlayerInfoCtrlTest, AccessorsHonourTheirRows) {
    // Each getter/setter pair reads its row's default when nothing is stored, stores under its
    // own key (a pair wired to the wrong row or member shows here), clamps a write into the
    // row's clamp, reads a value outside the row's read range as the default, and announces the
    // row's reason (or stays quiet where the pair writes for the cloud save).
    using K = ProfileKeyId;
    struct Case {
        K id;
        // Only used for family rows, where it completes the key, as 4 does in "ItemCount4"; single
        // rows leave it 0.
        int member;
        std::function<int()> read;
        std::function<void(int)> write;
        // False when the setter stays quiet although its row may carry a reason; the expected
        // notice list is then empty.
        bool announces = true;
    };
    const auto item = [](int i) { return static_cast<ItemType>(i); };
    std::vector<Case> cases = {
        {K::CurLevel, 0, [] { return PlayerInfoCtrl::curLevel(); },
         [](int v) { PlayerInfoCtrl::SaveLevel(v); }},
        {K::ShipCurLevel, 0, [] { return PlayerInfoCtrl::shipCurLevel(); },
         [](int v) { PlayerInfoCtrl::SaveShipLevel(v); }},
        {K::CurUseSkinIndex, 0, [] { return PlayerInfoCtrl::GetCurUseSkinIndex(); },
         [](int v) { PlayerInfoCtrl::SaveCurUseSkinIndex(v); }},
        {K::ShipCurUseSkinIndex, 0, [] { return PlayerInfoCtrl::GetShipCurUseSkinIndex(); },
         [](int v) { PlayerInfoCtrl::SaveShipCurUseSkinIndex(v); }},
        {K::ShipMainMonthId, 0, [] { return PlayerInfoCtrl::GetShipMainMonthId(); },
         [](int v) { PlayerInfoCtrl::SetShipMainMonthId(v); }},
        {K::ShipMainDailyLevelFreeTimeStamp, 0,
         [] { return PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp(); },
         [](int v) { PlayerInfoCtrl::SetShipMainDailyLevelFreeTimeStamp(v); }},
        {K::ClientLanguageType, 0,
         [] { return static_cast<int>(PlayerInfoCtrl::GetLanguageType()); },
         [](int v) { PlayerInfoCtrl::SetLanguageType(static_cast<LocalizationType>(v)); }},
        {K::ContinuousWinTimes, 0, [] { return PlayerInfoCtrl::GetContinuousWin(); },
         [](int v) { PlayerInfoCtrl::SetContinuousWin(v); }},
        {K::GameRatedStars, 0, [] { return PlayerInfoCtrl::GetGameRatedStars(); },
         [](int v) { PlayerInfoCtrl::SetGameRatedStars(v); }},
        {K::GameOnLineSecounds, 0, [] { return PlayerInfoCtrl::GetOnLineSecond(); },
         [](int v) { PlayerInfoCtrl::SaveOnLineTime(v); }},
        {K::LatestTimeStamp, 0, [] { return PlayerInfoCtrl::GetLatestTimeStamp(); },
         [](int v) { PlayerInfoCtrl::SetLatestTimeStamp(v); }},
        {K::LatestLeftSecond, 0, [] { return PlayerInfoCtrl::GetLatestLeftSecond(); },
         [](int v) { PlayerInfoCtrl::SetLatestLeftSecond(v); }},
    };
    // 3 is left out because it has no item name, and names become part of the announced reasons.
    for (int i : {0, 1, 2, 4}) {
        // The lambdas run after this loop has ended, so they capture i by value; a reference to it
        // would dangle.
        cases.push_back({K::ItemCount, i, [=] { return PlayerInfoCtrl::GetItemCount(item(i)); },
                         [=](int v) { PlayerInfoCtrl::SaveItemCount(item(i), v); }});
        // SetItemUnlockedFlag is the quiet way to write this row; SetItemUnlocked announces the
        // same kind of change as "item_unlock_" plus the name.
        cases.push_back({K::HasGetItem, i,
                         [=] { return PlayerInfoCtrl::GetItemUnlockedFlag(item(i)); },
                         [=](int v) { PlayerInfoCtrl::SetItemUnlockedFlag(item(i), v); }, false});
    }
    for (int i : {0, 5}) {
        cases.push_back(
            {K::SkinIndexState, i,
             [=] { return static_cast<int>(PlayerInfoCtrl::GetSkinState(i)); },
             [=](int v) { PlayerInfoCtrl::SaveSkinState(i, static_cast<SkinState>(v)); }});
    }
    cases.push_back(
        {K::ShipSkinIndexState, 8,
         [] { return static_cast<int>(PlayerInfoCtrl::GetShipSkinState(8)); },
         [](int v) { PlayerInfoCtrl::SaveShipSkinState(8, static_cast<SkinState>(v)); }});
    // The first and last day of the calendar, so that a key built one off shows at either end.
    for (int d : {1, 31}) {
        cases.push_back({K::ShipMainDailyLevelDayState, d,
                         [=] { return PlayerInfoCtrl::GetShipMainDailyLevelDayState(d); },
                         [=](int v) { PlayerInfoCtrl::SetShipMainDailyLevelDayState(d, v); }});
    }
    // The first and last of the four gift boxes.
    for (int b : {0, 3}) {
        cases.push_back({K::ShipMainDailyBoxGiftState, b,
                         [=] { return PlayerInfoCtrl::GetShipMainDailyBoxGiftState(b); },
                         [=](int v) { PlayerInfoCtrl::SetShipMainDailyBoxGiftState(b, v); }});
    }

    for (const Case& c : cases) {
        const ProfileKey& row = ProfileSchema::Row(c.id);
        // A family row needs its member to form the key; a single row's key takes none.
        const std::string key =
            row.IsFamily() ? ProfileStore::KeyText(c.id, c.member) : ProfileStore::KeyText(c.id);
        SCOPED_TRACE(key);
        // Wipes what the previous case stored, so the first read can only give the row's default.
        // The notices are emptied for the same reason.
        Prefs::DeleteAll();
        flow.notices.clear();
        EXPECT_EQ(c.read(), row.defaultValue);

        // The expected notice is built from the schema row. For coins the reason "item_count_"
        // gets the item name appended and becomes "item_count_Coin"; a row without a notice, or a
        // quiet setter, expects an empty list.
        std::vector<RecordingFlow::Notice> want;
        if (c.announces && row.cloud.notice != CloudNotice::None) {
            std::string reason(row.cloud.reason);
            if (row.cloud.reasonTakesItemName) reason += EnumName(item(c.member));
            want.push_back({reason, row.cloud.notice == CloudNotice::SaveNow});
        }
        // -5 tests both limits at once: a clamped row stores 0, and an unclamped one stores -5 as
        // it is.
        c.write(-5);
        const int stored = row.clamp ? 0 : -5;
        // 12345 is neither of the possible results, so a write under the wrong key fails here
        // instead of passing by its fallback.
        EXPECT_EQ(Prefs::GetInt(key, 12345), stored);
        // The read range is applied to what was stored, after the clamp. A row without a clamp
        // whose range excludes -5 therefore keeps -5 in Prefs and still reads as its default.
        EXPECT_EQ(c.read(),
                  row.readRange && !row.readRange->Contains(stored) ? row.defaultValue : stored);
        // Compared before the second write, which would add a notice of its own.
        EXPECT_EQ(flow.notices, want);

        // 7 must come back unchanged, so a pair added to this table needs a row whose clamp and
        // read range both let 7 through.
        c.write(7);
        EXPECT_EQ(Prefs::GetInt(key, 12345), 7);
        EXPECT_EQ(c.read(), 7);
    }
}

TEST_F(PlayerInfoCtrlTest, SwitchesAreOnUntilTurnedOff) {
    // A missing switch is on; off stores 1, on stores 0, each with the row's reason.
    using K = ProfileKeyId;
    struct Case {
        K id;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {K::Vibrate, [] { return PlayerInfoCtrl::GetVibration(); },
         [](bool on) { PlayerInfoCtrl::SetVibration(on); }},
        {K::Sound, [] { return PlayerInfoCtrl::GetSound(); },
         [](bool on) { PlayerInfoCtrl::SetSound(on); }},
        {K::HasBgm, [] { return PlayerInfoCtrl::GetBgm(); },
         [](bool on) { PlayerInfoCtrl::SetBgm(on); }},
    };
    for (const Case& c : cases) {
        const ProfileKey& row = ProfileSchema::Row(c.id);
        SCOPED_TRACE(std::string(row.name));
        flow.notices.clear();
        // Nothing has been stored under this key yet, so this checks the missing key; the reads
        // after set() check the stored values.
        EXPECT_TRUE(c.get());
        c.set(false);
        // Read from Prefs directly to pin the inverted form: an accessor pair that stored 1 for on
        // would still agree with itself.
        EXPECT_EQ(Prefs::GetInt(row.name, -1), 1);
        EXPECT_FALSE(c.get());
        c.set(true);
        EXPECT_EQ(Prefs::GetInt(row.name, -1), 0);
        EXPECT_TRUE(c.get());
        // One notice for each of the two writes; the false below means that no immediate save is
        // asked for.
        EXPECT_EQ(flow.notices.size(), 2u);
        EXPECT_EQ(flow.notices.back(),
                  (RecordingFlow::Notice{std::string(row.cloud.reason), false}));
    }
}

TEST_F(PlayerInfoCtrlTest, AStoredFileOfTodayStillLoads) {
    // A profile written by the shipped game, key by key in its own text and encoding, reads
    // back through the accessors; every row of the schema is part of it, so renaming a stored
    // key cannot pass unnoticed.
    Driver().Clock().SetLocal(2024, 3, 13, 10, 0, 0, 0);
    struct Case {
        const char* key;
        std::string text;  // a string value; empty for an integer
        int value;
        // Wide enough for the different results, so flags, counts and Unix time stamps share one
        // comparison.
        std::function<int64_t()> read;
    };
    using K = ProfileKeyId;
    const Case cases[] = {
        {"CurLevel", "", 41, [] { return PlayerInfoCtrl::curLevel(); }},
        {"ShipCurLevel", "", 17, [] { return PlayerInfoCtrl::shipCurLevel(); }},
        {"ItemCount4", "", 950, [] { return PlayerInfoCtrl::GetCoinCount(); }},
        {"ItemCount1", "", 3,
         [] { return PlayerInfoCtrl::GetItemCount(ItemType::PassengerColor); }},
        {"HasGetItemDirBoard", "", 1,
         [] { return PlayerInfoCtrl::GetItemUnlockedFlag(ItemType::DirBoard); }},
        {"SkinIndexState2", "", 1,
         [] { return static_cast<int>(PlayerInfoCtrl::GetSkinState(2)); }},
        {"CurUseSkinIndex", "", 2, [] { return PlayerInfoCtrl::GetCurUseSkinIndex(); }},
        {"ShipSkinIndexState6", "", 1,
         [] { return static_cast<int>(PlayerInfoCtrl::GetShipSkinState(6)); }},
        {"ShipCurUseSkinIndex", "", 6, [] { return PlayerInfoCtrl::GetShipCurUseSkinIndex(); }},
        {"ShipMainMonthId", "", 3, [] { return PlayerInfoCtrl::GetShipMainMonthId(); }},
        {"ShipMainDailyLevelDayState12", "", 3,
         [] { return PlayerInfoCtrl::GetShipMainDailyLevelDayState(12); }},
        {"ShipMainDailyBoxGiftState1", "", 1,
         [] { return PlayerInfoCtrl::GetShipMainDailyBoxGiftState(1); }},
        {"ShipMainDailyLevelFreeTimeStamp", "", 1710374400,
         [] { return PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp(); }},
        {"ShipTipGuideShowed", "", 1, [] { return PlayerInfoCtrl::HasShowedShipTipGuide(); }},
        {"CollectActInfo", "2-9", 0,
         [] {
             // Packs the two halves into one number so that one comparison checks both: "2-9"
             // gives 2 * 100 + 9 = 209. The collection strings below do the same, "4-6" as 406 and
             // "1-15" as 115, which works while the second half stays below 100.
             int prog = 0;
             return PlayerInfoCtrl::GetCollectActInfo(prog) * 100 + prog;
         }},
        {"CollectActStartTime", "1710028800", 0,
         [] { return PlayerInfoCtrl::GetLatestCollectActStartTime(); }},
        {"CollectedInfo", "4-6", 0,
         [] {
             int c = 0;
             return PlayerInfoCtrl::GetCollectIndex(c) * 100 + c;
         }},
        {"ShipCollectedInfo", "1-15", 0,
         [] {
             int c = 0;
             return PlayerInfoCtrl::GetShipCollectIndex(c) * 100 + c;
         }},
        {"FreeCoinGetDayTimeStamp", "", 1710374400,
         [] { return PlayerInfoCtrl::HasGetTodayFreeCoin(); }},
        {"UICrystalGuide", "", 1, [] { return PlayerInfoCtrl::HasShowedCrystalGuide(); }},
        {"Vibrate", "", 1, [] { return PlayerInfoCtrl::GetVibration(); }},
        {"Sound", "", 0, [] { return PlayerInfoCtrl::GetSound(); }},
        {"HasBgm", "", 1, [] { return PlayerInfoCtrl::GetBgm(); }},
        {"ClientLanguageType", "", 5,
         [] { return static_cast<int>(PlayerInfoCtrl::GetLanguageType()); }},
        {"GameHasUsedItemTimes", "", 8, [] { return PlayerInfoCtrl::AddAndGetItemUseItems(); }},
        {"GameRegistTime", "", 1710300000, [] { return ProfileStore::GetInt(K::GameRegistTime); }},
        {"GameOnLineSecounds", "", 600, [] { return PlayerInfoCtrl::GetOnLineSecond(); }},
        {"LatestTimeStamp", "", 99, [] { return PlayerInfoCtrl::GetLatestTimeStamp(); }},
        {"LatestLeftSecond", "", 30, [] { return PlayerInfoCtrl::GetLatestLeftSecond(); }},
        {"ContinuousWinTimes", "", 4, [] { return PlayerInfoCtrl::GetContinuousWin(); }},
        {"TodayOpenedScoreViewTimeStamp", "1710374400", 0,
         [] { return PlayerInfoCtrl::GetTodayOpenedScoreViewStamp(); }},
        {"CollectActCollectedCount", "", 6,
         [] {
             // The clock stands at Wednesday 13 March and the stored window starts on Sunday 10
             // March, so this check finds the same week before the count is read.
             CollectActData::CheckActTime();
             return CollectActData::GetCollectCount();
         }},
        {"CollectMainHasOpenLastestNew", "", 1, [] { return CollectData::HasOpenLatestNew(); }},
        {"ShipCollectMainHasOpenLastestNew", "", 1,
         [] { return ShipCollectData::HasOpenLatestNew(); }},
        {"GameRatedStars", "", 4, [] { return PlayerInfoCtrl::GetGameRatedStars(); }},
        {"ShipRoleTypeMet3", "", 1, [] { return PlayerInfoCtrl::HasMetShipRoleType(3); }},
        {"ColourAssist", "", 1, [] { return PlayerInfoCtrl::GetColourAssist(); }},
    };
    // Results to expect where the stored integer is not the answer. Switches are inverted, so
    // "Vibrate" = 1 reads as 0; the use counter adds one before it returns, so 8 gives 9; the free
    // coin stamp of 14 March 00:00 lies ahead of the clock and reads as true, 1. Keys not listed
    // here must return their stored integer.
    const std::map<std::string, int64_t> want = {
        {"ShipTipGuideShowed", 1},
        {"CollectActInfo", 209},
        {"CollectActStartTime", 1710028800},
        {"CollectedInfo", 406},
        {"ShipCollectedInfo", 115},
        {"FreeCoinGetDayTimeStamp", 1},
        {"Vibrate", 0},
        {"Sound", 1},
        {"HasBgm", 0},
        {"GameHasUsedItemTimes", 9},
        {"TodayOpenedScoreViewTimeStamp", 1710374400},
    };
    for (const Case& c : cases) {
        // An empty text selects the integer form. The whole profile is stored before the first
        // read, because some reads depend on other keys and some write.
        if (c.text.empty())
            Prefs::SetInt(c.key, c.value);
        else
            Prefs::SetString(c.key, c.text);
    }
    std::set<std::string> covered;
    for (const Case& c : cases) {
        const auto special = want.find(c.key);
        // The accessor runs once per case, as a second call would change the answer of the
        // counting ones.
        EXPECT_EQ(c.read(), special != want.end() ? special->second : c.value) << c.key;
        for (const ProfileKey& row : ProfileSchema::Rows()) {
            const std::string_view key(c.key);
            // A family is matched by its prefix, so "ItemCount4" covers the row "ItemCount", while
            // a single row must match its whole name; "ShipCollectedInfo" therefore does not count
            // for "CollectedInfo".
            if (row.IsFamily() ? key.starts_with(row.name) : key == row.name)
                covered.insert(std::string(row.name));
        }
    }
    // A row added to the schema fails here until a stored example of it joins the table above.
    for (const ProfileKey& row : ProfileSchema::Rows())
        EXPECT_TRUE(covered.count(std::string(row.name))) << row.name << " has no stored case";
}

TEST_F(PlayerInfoCtrlTest, EveryCloudReasonReachesTheFacade) {
    // Each setter announces its reason; skin states ask for an immediate save.
    struct Case {
        std::function<void()> write;
        // The flag beside the reason is true when the change asks to be saved at once.
        RecordingFlow::Notice want;
    };
    const Case cases[] = {
        {[] { PlayerInfoCtrl::SaveLevel(3); }, {"main_level_progress", false}},
        {[] { PlayerInfoCtrl::SaveShipLevel(2); }, {"ship_level_progress", false}},
        {[] { PlayerInfoCtrl::SaveCoinCount(5); }, {"item_count_Coin", false}},
        {[] { PlayerInfoCtrl::SaveItemCount(ItemType::PassengerColor, 1); },
         {"item_count_PassengerColor", false}},
        {[] { PlayerInfoCtrl::SetItemUnlocked(ItemType::DirBoard); },
         {"item_unlock_DirBoard", false}},
        {[] { PlayerInfoCtrl::SaveSkinState(1, SkinState::IsUnlock); }, {"main_skin_state", true}},
        {[] { PlayerInfoCtrl::SaveCurUseSkinIndex(1); }, {"main_skin_equipped", false}},
        {[] { PlayerInfoCtrl::SaveShipSkinState(1, SkinState::IsUnlock); },
         {"ship_skin_state", true}},
        {[] { PlayerInfoCtrl::SaveShipCurUseSkinIndex(1); }, {"ship_skin_equipped", false}},
        {[] { PlayerInfoCtrl::SetShipMainMonthId(4); }, {"ship_daily_month_reset", false}},
        {[] { PlayerInfoCtrl::SetShipMainDailyLevelDayState(3, 1); },
         {"ship_daily_level_state", false}},
        {[] { PlayerInfoCtrl::SetShipMainDailyBoxGiftState(0, 1); },
         {"ship_daily_box_reward", false}},
        {[] { PlayerInfoCtrl::SetShipMainDailyLevelFreeTimeStamp(86400); },
         {"ship_daily_free_refresh", false}},
        {[] { PlayerInfoCtrl::SaveCollectActLevel(1, 2); }, {"collect_activity_progress", false}},
        {[] { PlayerInfoCtrl::SaveCollectActStartTime(100); }, {"collect_activity_window", false}},
        {[] { PlayerInfoCtrl::SetCollectIndex("1-2"); }, {"main_collect_progress", false}},
        {[] { PlayerInfoCtrl::SetShipCollectIndex("1-2"); }, {"ship_collect_progress", false}},
        {[] { PlayerInfoCtrl::SetTodayFreeCoin(86400); }, {"daily_free_coin_claim", false}},
        {[] { PlayerInfoCtrl::SetVibration(false); }, {"settings_vibration", false}},
        {[] { PlayerInfoCtrl::SetSound(false); }, {"settings_sound", false}},
        {[] { PlayerInfoCtrl::SetBgm(false); }, {"settings_bgm", false}},
        {[] { PlayerInfoCtrl::SetLanguageType(LocalizationType::JPN); },
         {"settings_language", false}},
    };
    for (const Case& c : cases) {
        // Emptied for each write, so a size of 1 means that this setter announced once, neither
        // silently nor twice.
        flow.notices.clear();
        c.write();
        // An assertion rather than an expectation, because the next line reads element 0 and must
        // not run on an empty list.
        ASSERT_EQ(flow.notices.size(), 1u) << c.want.reason;
        EXPECT_EQ(flow.notices[0], c.want);
    }

    // Writes without a reason stay quiet.
    flow.notices.clear();
    PlayerInfoCtrl::SetShowedCrystalGuide();
    // Named like a read, but its first call stores that the guide was shown, so it belongs with
    // the quiet writes.
    PlayerInfoCtrl::HasShowedShipTipGuide();
    PlayerInfoCtrl::AddAndGetItemUseItems();
    PlayerInfoCtrl::SetContinuousWin(0);
    PlayerInfoCtrl::SetTodayHasOpenedScoreView();
    PlayerInfoCtrl::SetItemUnlockedFlag(ItemType::Coin, 1);
    EXPECT_TRUE(flow.notices.empty());

    // While suppressed (a downloaded save being applied) nothing reaches the flow.
    Kelto::GoogleSdkRuntime::SuppressCloudSaveNotifications(true);
    // Repeats the very writes that each gave one notice above, so the empty list can only come
    // from the suppression.
    for (const Case& c : cases) c.write();
    EXPECT_TRUE(flow.notices.empty());
    Kelto::GoogleSdkRuntime::SuppressCloudSaveNotifications(false);
    PlayerInfoCtrl::SaveLevel(9);
    // Exactly one: the notices held off above were dropped, not queued for delivery once
    // suppression ends.
    EXPECT_EQ(flow.notices.size(), 1u);
}

TEST_F(PlayerInfoCtrlTest, NewMonthResetsTheCalendarAndRefreshesToday) {
    // March 10: days 1..10 due, today free, 11..31 not open, boxes gone, one month notice.
    Driver().Clock().SetLocal(2024, 2, 20, 9, 0, 0, 7200);
    // The first check stores February as the current month; the win and the box set after it are
    // what the March check has to clear.
    PlayerInfoCtrl::CheckShipMainMonthId();
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(5, static_cast<int>(DS::HasDone));
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(2, 1);

    Driver().Clock().SetLocal(2024, 3, 10, 8, 30, 0, 7200);
    flow.notices.clear();
    // The month is taken from the clock: with 99 passed in, the stored id still becomes 3.
    PlayerInfoCtrl::CheckShipMainMonthId(99);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainMonthId(), 3);
    // Day 5 is before the 10th, so it falls back to due rather than to not open.
    EXPECT_EQ(Day(5), static_cast<int>(DS::NotDone)) << "a new month forgets last month's wins";
    EXPECT_EQ(Day(1), static_cast<int>(DS::NotDone));
    EXPECT_EQ(Day(9), static_cast<int>(DS::NotDone));
    EXPECT_EQ(Day(10), static_cast<int>(DS::FreeTime));
    EXPECT_EQ(Day(11), static_cast<int>(DS::NotOpen));
    EXPECT_EQ(Day(31), static_cast<int>(DS::NotOpen));
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(Prefs::HasKey("ShipMainDailyBoxGiftState" + std::to_string(b)));
    // The stamp holds the end of the local day, which is how a later check on the same day knows
    // that the refresh has been done.
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp(),
              Utility::GetCurDay24TimeStamp());

    int monthNotices = 0, dayNotices = 0, refreshNotices = 0;
    // Sorted by reason, since the order of the notices is not part of the rule; each comparison
    // adds 1 when it is true.
    for (const auto& n : flow.notices) {
        monthNotices += n.reason == "ship_daily_month_reset";
        dayNotices += n.reason == "ship_daily_level_state";
        refreshNotices += n.reason == "ship_daily_free_refresh";
    }
    EXPECT_EQ(monthNotices, 1);
    // One write for each of the 31 day slots. Setting today to due first and to free afterwards
    // would make it 32.
    EXPECT_EQ(dayNotices, 31);
    EXPECT_EQ(refreshNotices, 1);
}

TEST_F(PlayerInfoCtrlTest, SameMonthOfLastYearIsANewMonth) {
    // Back in March a year later: last March's wins and boxes do not count for this March.
    Driver().Clock().SetLocal(2024, 3, 20, 9, 0, 0, 0);
    PlayerInfoCtrl::CheckShipMainMonthId();
    // Planted as last year's leftovers; both have to be gone after the check in 2025.
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(5, static_cast<int>(DS::HasDone));
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(0, 1);

    Driver().Clock().SetLocal(2025, 3, 25, 9, 0, 0, 0);
    // The month id is 3 in both years, so comparing ids alone would find no change here and keep
    // the old win. The check has to notice that a year has passed as well.
    PlayerInfoCtrl::CheckShipMainMonthId();
    EXPECT_EQ(Day(5), static_cast<int>(DS::NotDone));
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(0), 0);
    EXPECT_EQ(Day(25), static_cast<int>(DS::FreeTime));

    // Later the same month the wins of this March stay.
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(25, static_cast<int>(DS::HasDone));
    Driver().Clock().SetLocal(2025, 3, 26, 9, 0, 0, 0);
    PlayerInfoCtrl::CheckShipMainMonthId();
    // Day 25 was yesterday's free day, yet the daily move must not turn it back to due, because it
    // has been won since.
    EXPECT_EQ(Day(25), static_cast<int>(DS::HasDone));
    EXPECT_EQ(Day(26), static_cast<int>(DS::FreeTime));
}

TEST_F(PlayerInfoCtrlTest, ColourAssistIsADeviceSettingThatSurvivesALaunch) {
    // Turned on it stays on after a new launch, raises no cloud notice, and a stored value no
    // build wrote reads as off.
    PlayerInfoCtrl::SetColourAssist(true);
    EXPECT_TRUE(flow.notices.empty()) << "the cloud record does not carry it";
    // The value has to come back from storage here, not from memory.
    Relaunch();
    EXPECT_TRUE(PlayerInfoCtrl::GetColourAssist());
    PlayerInfoCtrl::SetColourAssist(false);
    EXPECT_FALSE(PlayerInfoCtrl::GetColourAssist());
    // None of these is 0, so a reader that took any nonzero number as on would fail; 1 is the
    // stored form of on.
    for (int stored : {2, -1, 1000}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("ColourAssist", stored);
        EXPECT_FALSE(PlayerInfoCtrl::GetColourAssist());
    }
}

TEST_F(PlayerInfoCtrlTest, SecondLaunchSameDayChangesNothing) {
    // The refresh stamp says today ran: a day used up since stays used up.
    Driver().Clock().SetLocal(2024, 5, 14, 7, 0, 0, -18000);
    PlayerInfoCtrl::CheckShipMainMonthId();
    // Uses up the free day: the check above made the 14th free, and due is what it becomes once
    // the free try is spent.
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(14, static_cast<int>(DS::NotDone));
    Relaunch();
    StaticState::ResetAll();
    // Registered again after the reset and not before it, so that the flow is in place when the
    // notices are checked below.
    Kelto::GoogleSdkRuntime::Register(&flow);
    // Still 14 May locally, but at UTC-5 it is already 04:59 on 15 May in UTC. A check that used
    // the UTC day would refresh a second time.
    Driver().Clock().SetLocal(2024, 5, 14, 23, 59, 0, -18000);
    flow.notices.clear();
    PlayerInfoCtrl::CheckShipMainMonthId();
    // A repeated refresh would have put this day back to free.
    EXPECT_EQ(Day(14), static_cast<int>(DS::NotDone));
    EXPECT_TRUE(flow.notices.empty());
}

TEST_F(PlayerInfoCtrlTest, NextDayKeepsWinsAndMovesTheFreeDay) {
    // Done days stay done; yesterday's free day becomes due; today is free.
    Driver().Clock().SetLocal(2024, 5, 14, 7, 0, 0, 32400);
    PlayerInfoCtrl::CheckShipMainMonthId();
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(3, static_cast<int>(DS::HasDone));
    EXPECT_EQ(Day(14), static_cast<int>(DS::FreeTime));

    // One second into the new local day, while at UTC+9 it is still 15:00:01 on 14 May in UTC, so
    // the free day has to move by local time.
    Driver().Clock().SetLocal(2024, 5, 15, 0, 0, 1, 32400);
    PlayerInfoCtrl::CheckShipMainMonthId();
    EXPECT_EQ(Day(3), static_cast<int>(DS::HasDone));
    // The free day was not played, so it stays playable as due; only days still ahead, such as the
    // 16th, are not open.
    EXPECT_EQ(Day(14), static_cast<int>(DS::NotDone));
    EXPECT_EQ(Day(15), static_cast<int>(DS::FreeTime));
    EXPECT_EQ(Day(16), static_cast<int>(DS::NotOpen));
}

TEST_F(PlayerInfoCtrlTest, FreeCoinsLastUntilLocalMidnight) {
    // Never claimed is false; a claim holds for the rest of the local day only.
    Driver().Clock().SetLocal(2024, 6, 1, 22, 0, 0, 19800);
    EXPECT_FALSE(PlayerInfoCtrl::HasGetTodayFreeCoin());
    // The claim is stored as the moment it runs out, the coming local midnight, and not as the
    // time of claiming.
    PlayerInfoCtrl::SetTodayFreeCoin(Utility::GetCurDay24TimeStamp());
    EXPECT_TRUE(PlayerInfoCtrl::HasGetTodayFreeCoin());
    Driver().Clock().SetLocal(2024, 6, 1, 23, 59, 59, 19800);
    EXPECT_TRUE(PlayerInfoCtrl::HasGetTodayFreeCoin());
    Driver().Clock().SetLocal(2024, 6, 2, 0, 0, 0, 19800);
    // At midnight itself the claim is already over: the stamp must be strictly later than now to
    // count.
    EXPECT_FALSE(PlayerInfoCtrl::HasGetTodayFreeCoin());
}

TEST_F(PlayerInfoCtrlTest, GuidesAndCounters) {
    // The ship tip guide is new exactly once; booster uses count up from 1.
    EXPECT_FALSE(PlayerInfoCtrl::HasShowedShipTipGuide());
    // The first call answered with the old state and stored the new one, so these calls depend on
    // their order and cannot be treated as plain reads.
    EXPECT_TRUE(PlayerInfoCtrl::HasShowedShipTipGuide());
    EXPECT_TRUE(PlayerInfoCtrl::HasShowedShipTipGuide());
    // The count is raised before it is returned, so the first use gives 1 and not 0.
    EXPECT_EQ(PlayerInfoCtrl::AddAndGetItemUseItems(), 1);
    EXPECT_EQ(PlayerInfoCtrl::AddAndGetItemUseItems(), 2);
    PlayerInfoCtrl::SetShowedCrystalGuide();
    EXPECT_TRUE(PlayerInfoCtrl::HasShowedCrystalGuide());
    Driver().Clock().SetLocal(2024, 3, 10, 15, 0, 0, 0);
    PlayerInfoCtrl::SetTodayHasOpenedScoreView();
    // Opened at 15:00 on 10 March, the view stores the end of that day, 11 March 00:00, as text
    // rather than as an integer.
    EXPECT_EQ(Prefs::GetString("TodayOpenedScoreViewTimeStamp"),
              std::to_string(CivilDate::DaysFromCivil(2024, 3, 11) * 86400));
}

TEST_F(PlayerInfoCtrlTest, CollectionStrings) {
    // "3-7" reads as 3 and 7; empty as 0 and 0 silently; anything else 0 and 0 with a warning.
    struct Case {
        const char* stored;
        int index, second;
        bool warns;
    };
    // The accepted form is two unsigned whole numbers around one dash. The rejected ones have a
    // missing part, letters, a third part, a sign, a fraction, a number too large for int, or a
    // leading space.
    const Case cases[] = {
        {"3-7", 3, 7, false}, {"", 0, 0, false},     {"12-0", 12, 0, false},
        {"3", 0, 0, true},    {"a-b", 0, 0, true},   {"3-7-1", 0, 0, true},
        {"-3-7", 0, 0, true}, {"3.5-2", 0, 0, true}, {"99999999999-1", 0, 0, true},
        {"3-", 0, 0, true},   {" 3-7", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Emptied so that the warning count below belongs to this string alone.
        Logs().Clear();
        Prefs::SetString("CollectedInfo", c.stored);
        // Starts at -1 so that the 0 expected for empty and malformed strings has to be written by
        // the call.
        int second = -1;
        EXPECT_EQ(PlayerInfoCtrl::GetCollectIndex(second), c.index) << c.stored;
        EXPECT_EQ(second, c.second) << c.stored;
        EXPECT_EQ(Logs().Count(LogLevel::Warning), c.warns ? 1 : 0) << c.stored;
    }
    // The activity's stage and progress make the round trip through their own setter, in the same
    // two-part form, "2-9".
    PlayerInfoCtrl::SaveCollectActLevel(2, 9);
    int prog = 0;
    EXPECT_EQ(PlayerInfoCtrl::GetCollectActInfo(prog), 2);
    EXPECT_EQ(prog, 9);
}

TEST_F(PlayerInfoCtrlTest, ActivityWindowStartsThisWeek) {
    // An empty start becomes this week's Sunday 00:00 local, in true Unix seconds, and sticks.
    Driver().Clock().SetLocal(2024, 3, 13, 10, 0, 0, 3600);  // a Wednesday, UTC+1
    // Counting days gives midnight as if the clock were on UTC. At UTC+1 local midnight comes an
    // hour earlier, so 1710028800 - 3600 = 1710025200.
    const int64_t sunday = CivilDate::DaysFromCivil(2024, 3, 10) * 86400 - 3600;
    EXPECT_EQ(PlayerInfoCtrl::GetLatestCollectActStartTime(), sunday);
    EXPECT_EQ(Prefs::GetString("CollectActStartTime"), std::to_string(sunday));
    Driver().Clock().SetLocal(2024, 3, 20, 10, 0, 0, 3600);
    // A week later the getter still returns the stored start: it fills in an empty value but does
    // not move the window on.
    EXPECT_EQ(PlayerInfoCtrl::GetLatestCollectActStartTime(), sunday);
}

// Adds a recording journal to the profile tests, so that the events sent while counting online
// time can be compared line by line.
class PlayerInfoOnlineTimeTest : public PlayerInfoCtrlTest {
protected:
    // The order of these members matters. The installation points at the journal, so it is
    // declared after it and destroyed before it; events is just a shorter name for the journal's
    // lines.
    RecordingJournal journal;
    Zintra::EventJournal::Installation recording{&journal};
    std::vector<std::string>& events = journal.lines;
};

TEST_F(PlayerInfoOnlineTimeTest, CounterSendsItsEventOnceAt1200) {
    // The tick on "PlayerInfo" counts whole seconds to 1200, sends online_20mins once, stops.
    PlayerInfoCtrl::SetRegistTime();
    PlayerInfoCtrl::SetRegistTime();
    // Registering twice sends a single event, because the second call finds the time already
    // stored.
    EXPECT_EQ(events, (std::vector<std::string>{"1000000 NewInGame"}));
    // Starts five seconds short of the limit, so the test need not step through twenty minutes.
    PlayerInfoCtrl::SaveOnLineTime(1195);
    PlayerInfoCtrl::CheckRegistTime();
    ASSERT_TRUE(PlayerInfoCtrl::startOnLine);

    GameObject* carrier = GameObject::Create("PlayerInfo");
    carrier->AddComponent<PlayerInfoTick>();
    Driver().StepSeconds(4.9);
    // Parts of a second are not counted yet: 4.9 seconds add 4, and 1195 + 4 = 1199.
    EXPECT_EQ(PlayerInfoCtrl::GetOnLineSecond(), 1199);
    Driver().StepSeconds(3);
    // 7.9 seconds have passed by now, but the count stops at 1200 instead of reaching 1202.
    EXPECT_EQ(PlayerInfoCtrl::GetOnLineSecond(), 1200);
    EXPECT_FALSE(PlayerInfoCtrl::startOnLine);
    EXPECT_EQ(events.back(), "online_20mins/0");
    // The registration event and the online event; the extra seconds beyond the limit sent no
    // second one.
    EXPECT_EQ(events.size(), 2u);

    // A later launch inside the first day does not count again.
    PlayerInfoCtrl::Reset();
    // The registration is still fresh, so it is the stored count of 1200 that keeps the counter
    // from starting.
    PlayerInfoCtrl::CheckRegistTime();
    EXPECT_FALSE(PlayerInfoCtrl::startOnLine);
}

TEST_F(PlayerInfoOnlineTimeTest, CountingOnlyDuringTheFirstDay) {
    // Registered more than 24 hours ago: no counting; just inside: counting.
    Driver().Clock().SetLocal(2024, 1, 1, 12, 0, 0, 0);
    PlayerInfoCtrl::SetRegistTime();
    // 86399 seconds after registering, the last second of the first day.
    Driver().Clock().SetLocal(2024, 1, 2, 11, 59, 59, 0);
    PlayerInfoCtrl::CheckRegistTime();
    EXPECT_TRUE(PlayerInfoCtrl::startOnLine);
    PlayerInfoCtrl::Reset();
    // Exactly 86400 seconds, which is already outside. The reset above matters, as startOnLine was
    // left true by the first check.
    Driver().Clock().SetLocal(2024, 1, 2, 12, 0, 0, 0);
    PlayerInfoCtrl::CheckRegistTime();
    EXPECT_FALSE(PlayerInfoCtrl::startOnLine);
}

TEST_F(PlayerInfoCtrlTest, TheChannelSdkReadsThePlayerFromTheProfileWhileItsCarrierLives) {
    // The user info follows the profile at each read; without the carrier it is the empty account.
    PlayerInfoCtrl::SaveLevel(6);
    PlayerInfoCtrl::SaveCoinCount(345);
    PlayerInfoCtrl::userId = "player-7";
    GameObject* carrier = GameObject::Create("PlayerInfo");
    carrier->AddComponent<PlayerInfoTick>();
    Zintra::IUserInfoSource& info = Zintra::UserInfoSource::Get();
    EXPECT_EQ(info.AccountId(), "player-7");
    EXPECT_EQ(info.RoleLevel(), 6);
    EXPECT_EQ(info.Currency(), 345);
    // Changed while the source is installed: the new amount must show without anything being told
    // to refresh.
    PlayerInfoCtrl::SaveCoinCount(12);
    EXPECT_EQ(Zintra::UserInfoSource::Get().Currency(), 12);

    GameObject::Destroy(carrier);
    // A frame is run so that the destruction has gone through before the source is asked again.
    Driver().StepFrame();
    // The source is fetched anew, as info may refer to one that ended with its carrier. Level 6 is
    // still in the profile, so the 0 below comes from the empty account.
    EXPECT_EQ(Zintra::UserInfoSource::Get().AccountId(), "");
    EXPECT_EQ(Zintra::UserInfoSource::Get().RoleLevel(), 0);
}

}  // namespace
