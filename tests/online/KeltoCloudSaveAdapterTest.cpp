// The cloud record of this game: snapshot and apply through the profile, the merge rules, and
// downloaded records that are broken, hostile or from another build.
#include "config/ConfigCtrl.h"
#include "online/GoogleSdkRuntime.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "platform/storage/Prefs.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Kelto;

namespace {

using Record = GameCloudSaveData;

// Tests share one adapter and the profile behind PlayerInfoCtrl. Records are written either by
// saving through the profile and taking a snapshot, or directly as JSON when a case needs absent
// or malformed fields.
class KeltoCloudSaveAdapterTest : public EngineFixture {
protected:
    KeltoCloudSaveAdapter adapter;

    // What the initial sync does with a downloaded text.
    void SyncFrom(const std::string& cloudText) {
        // Argument order matters: the local snapshot comes first and the cloud record second,
        // since settings follow the cloud side. When the text yields no record, Merge hands back
        // the local snapshot, so the apply writes the profile's own values again.
        adapter.ApplySnapshot(
            adapter.Merge(adapter.BuildSnapshot(), adapter.Deserialize(cloudText)));
    }
    // Static, so it cannot use the fixture's adapter and makes a temporary one.
    static std::string Text(const Record& r) { return KeltoCloudSaveAdapter().Serialize(r); }
};

// Counts the notices that get past the facade while a flow is registered.
struct CountingFlow : IBootstrapFlow {
    // Both kinds of notice share one counter, so 0 proves that neither a dirty mark nor an
    // immediate save came through.
    int notices = 0;
    void MarkCloudSaveDirty(const std::string&) override { ++notices; }
    void SaveCloudSaveNow(const std::string&) override { ++notices; }
};

TEST_F(KeltoCloudSaveAdapterTest, SnapshotTextHasEveryKeyInOrderAndCompact) {
    // The slot's text: keys in the record's order, integer maps as objects, no whitespace.
    PlayerInfoCtrl::SaveLevel(12);
    // Coins have no key of their own in the record; they travel as entry 4 of item_counts, which
    // is checked below.
    PlayerInfoCtrl::SaveCoinCount(345);
    PlayerInfoCtrl::SetCollectIndex("3-7");
    const std::string text = adapter.Serialize(adapter.BuildSnapshot());
    // Holds for the whole text only because no string value saved above contains a space.
    EXPECT_EQ(text.find(' '), std::string::npos);
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("{\"version\":1,\"saved_at\":", 0), 0u) << text;
    size_t last = 0;
    for (const std::string& key : Record::Keys()) {
        // The opening quote keeps a short key from matching inside a longer one: "cur_level" is
        // also the tail of "ship_cur_level".
        const size_t at = text.find("\"" + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        // The text opens with a brace, so the first key is found at 1 and passes the check against
        // 0. After that each key must sit beyond the one before it.
        EXPECT_GT(at, last == 0 ? 0 : last) << key << " out of order";
        last = at;
    }
    EXPECT_NE(text.find("\"cur_level\":12"), std::string::npos);
    // Items that were never saved are still written, with a count of 0.
    EXPECT_NE(text.find("\"item_counts\":{\"0\":0,\"1\":0,\"2\":0,\"3\":0,\"4\":345}"),
              std::string::npos);
    EXPECT_NE(text.find("\"collected_info\":\"3-7\""), std::string::npos);
    auto back = adapter.Deserialize(text);
    ASSERT_TRUE(back.has_value());
    // Comparing the text again covers every field the record writes, including those with no check
    // of their own here.
    EXPECT_EQ(adapter.Serialize(*back), text);
}

TEST_F(KeltoCloudSaveAdapterTest, SnapshotAppliedOnAnotherDeviceRestoresTheProfile) {
    // Everything the record carries reaches a fresh profile, with no notice raised on the way.
    PlayerInfoCtrl::SaveLevel(44);
    PlayerInfoCtrl::SaveShipLevel(9);
    PlayerInfoCtrl::SaveItemCount(ItemType::DirBoard, 6);
    PlayerInfoCtrl::SaveSkinState(4, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveCurUseSkinIndex(4);
    PlayerInfoCtrl::SaveShipSkinState(7, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveShipCurUseSkinIndex(7);
    PlayerInfoCtrl::SetLanguageType(LocalizationType::FRA);
    // False on purpose: a fresh profile has sound on, so only a value taken from the record can
    // turn it off after the wipe.
    PlayerInfoCtrl::SetSound(false);
    PlayerInfoCtrl::SaveCollectActLevel(2, 5);
    PlayerInfoCtrl::SetShipCollectIndex("1-9");
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(17, 3);
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(2, 1);
    PlayerInfoCtrl::SetLatestLeftSecond(77);
    const std::string text = adapter.Serialize(adapter.BuildSnapshot());

    // Wiping the storage stands in for the second device; from here on the text is the only
    // carrier of the values.
    Prefs::DeleteAll();
    CountingFlow flow;
    // Registered after the saves above, so the counter sees only what the apply itself raises.
    GoogleSdkRuntime::Register(&flow);
    // Applied without a merge, so each value must come from the record and not from a comparison
    // with the local side.
    adapter.ApplySnapshot(adapter.Deserialize(text));
    GoogleSdkRuntime::Unregister(&flow);

    EXPECT_EQ(flow.notices, 0);
    // The apply must close the suppression it opened, or later saves would go unnoticed.
    EXPECT_EQ(GoogleSdkRuntime::SuppressionDepth(), 0);
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 44);
    EXPECT_EQ(PlayerInfoCtrl::GetShipSavedLevel(), 9);
    EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::DirBoard), 6);
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(4), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 4);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 7);
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::FRA);
    EXPECT_FALSE(PlayerInfoCtrl::GetSound());
    int prog = 0;
    // The level is the return value and the progress comes back through the reference argument.
    EXPECT_EQ(PlayerInfoCtrl::GetCollectActInfo(prog), 2);
    EXPECT_EQ(prog, 5);
    int cond = 0;
    // "1-9" is split at the dash: 1 is returned and 9 lands in cond.
    EXPECT_EQ(PlayerInfoCtrl::GetShipCollectIndex(cond), 1);
    EXPECT_EQ(cond, 9);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(17), 3);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(2), 1);
    EXPECT_EQ(PlayerInfoCtrl::GetLatestLeftSecond(), 77);
    // Every item's unlock level is reached at level 44.
    EXPECT_EQ(PlayerInfoCtrl::GetItemUnlockedFlag(ItemType::PassengerColor), 1);
}

TEST_F(KeltoCloudSaveAdapterTest, ColourAssistStaysOnTheDevice) {
    // The switch changes nothing in the uploaded record, and a downloaded record leaves this
    // device's setting as the player left it, on or off.
    PlayerInfoCtrl::SaveLevel(7);
    Record off = adapter.BuildSnapshot();
    PlayerInfoCtrl::SetColourAssist(true);
    Record on = adapter.BuildSnapshot();
    // The two snapshots are taken at different moments, so their time stamps may differ. Levelling
    // them leaves the switch as the only possible difference.
    on.saved_at = off.saved_at;
    EXPECT_EQ(adapter.Serialize(on), adapter.Serialize(off));

    // Both settings are tried so that neither a default value nor a constant written by the apply
    // could pass by luck.
    for (bool local : {true, false}) {
        SCOPED_TRACE(local);
        PlayerInfoCtrl::SetColourAssist(local);
        SyncFrom(Text(off));
        EXPECT_EQ(PlayerInfoCtrl::GetColourAssist(), local);
        // The loop covers both routes: the sync above goes through the merge, this one applies the
        // record directly.
        adapter.ApplySnapshot(adapter.Deserialize(Text(on)));
        EXPECT_EQ(PlayerInfoCtrl::GetColourAssist(), local);
    }
}

TEST_F(KeltoCloudSaveAdapterTest, MergeRules) {
    // Each rule of the merge, one case per row: local and cloud records as JSON, what the merged
    // record holds.
    struct Case {
        // Both sides are JSON so that a row can leave keys out; a snapshot of the profile would
        // fill them all in.
        const char* scenario;
        const char* local;
        const char* remote;
        std::function<void(const Record&)> check;
    };
    const std::vector<Case> cases = {
        {"progress takes the larger side", R"({"cur_level":30,"item_counts":{"4":100}})",
         R"({"cur_level":45,"item_counts":{"4":80}})",
         [](const Record& m) {
             // The larger side is chosen per field, not per record: the level comes from the cloud
             // (45 over 30) and the coins from the local side (100 over 80).
             EXPECT_EQ(m.cur_level, 45);
             EXPECT_EQ(m.item_counts.at(4), 100);
         }},
        {"each progress field on its own",
         R"({"collect_act_level":3,"collect_act_progress":1,"ship_cur_level":2})",
         R"({"collect_act_level":1,"collect_act_progress":9,"ship_cur_level":8})",
         [](const Record& m) {
             // Level and progress are not treated as a pair. Local 3 and 1 with cloud 1 and 9 give
             // 3 and 9, a combination neither side held.
             EXPECT_EQ(m.collect_act_level, 3);
             EXPECT_EQ(m.collect_act_progress, 9);
             EXPECT_EQ(m.ship_cur_level, 8);
         }},
        {"settings and language come from the cloud",
         R"({"language_type":0,"sound_enabled":true,"bgm_enabled":true,"vibration_enabled":true})",
         R"({"language_type":9,"sound_enabled":false,"bgm_enabled":false,"vibration_enabled":false})",
         [](const Record& m) {
             // The local side differs in all four fields, so a merge that kept the larger or the
             // true value would fail on the switches.
             EXPECT_EQ(m.language_type, 9);
             EXPECT_FALSE(m.sound_enabled);
             EXPECT_FALSE(m.bgm_enabled);
             EXPECT_FALSE(m.vibration_enabled);
         }},
        {"a setting the cloud does not carry stays", R"({"language_type":6,"sound_enabled":true})",
         R"({"cur_level":1})",
         [](const Record& m) {
             // An absent key has to stay distinct from 0 or false. Otherwise this cloud record,
             // which names only a level, would reset the language and mute the sound.
             EXPECT_EQ(m.language_type, 6);
             EXPECT_TRUE(m.sound_enabled);
         }},
        {"an unowned cloud skin keeps the local skin in use",
         R"({"skin_states":{"0":1,"2":1},"current_skin_index":2})",
         R"({"skin_states":{"0":1},"current_skin_index":5})",
         [](const Record& m) { EXPECT_EQ(m.current_skin_index, 2); }},
        {"an owned cloud skin is used", R"({"skin_states":{"0":1},"current_skin_index":0})",
         R"({"skin_states":{"3":1},"current_skin_index":3})",
         [](const Record& m) {
             // Skin 3 is owned only in the cloud, which is enough: ownership is joined from both
             // sides, so the merged record holds 0 and 3.
             EXPECT_EQ(m.current_skin_index, 3);
             EXPECT_EQ(m.skin_states.at(0), 1);
             EXPECT_EQ(m.skin_states.at(3), 1);
         }},
        {"the ship skin follows the same rule",
         R"({"ship_skin_states":{"1":1},"ship_current_skin_index":1})",
         R"({"ship_skin_states":{},"ship_current_skin_index":8})",
         [](const Record& m) { EXPECT_EQ(m.ship_current_skin_index, 1); }},
        {"an empty cloud collection keeps the local one",
         R"({"collected_info":"3-7","ship_collected_info":"1-1"})",
         R"({"collected_info":"","ship_collected_info":"2-0"})",
         [](const Record& m) {
             // The two collections are decided separately: the empty cloud text loses to "3-7",
             // while "2-0" replaces "1-1".
             EXPECT_EQ(m.collected_info, "3-7");
             EXPECT_EQ(m.ship_collected_info, "2-0");
         }},
        {"calendar days and boxes per key",
         R"({"ship_main_daily_level_states":{"1":3,"2":1},"ship_main_daily_box_gift_states":{"0":1}})",
         R"({"ship_main_daily_level_states":{"2":3,"31":2},"ship_main_daily_box_gift_states":{"3":1}})",
         [](const Record& m) {
             // Day 1 is only local and day 31 only in the cloud, so both carry over; day 2 is on
             // both sides and takes 3 over 1.
             EXPECT_EQ(m.ship_main_daily_level_states.at(1), 3);
             EXPECT_EQ(m.ship_main_daily_level_states.at(2), 3);
             EXPECT_EQ(m.ship_main_daily_level_states.at(31), 2);
             // Neither side names day 15, yet the merged map has an entry for it. Without one,
             // at() would throw.
             EXPECT_EQ(m.ship_main_daily_level_states.at(15), 0);
             EXPECT_EQ(m.ship_main_daily_box_gift_states.at(0), 1);
             EXPECT_EQ(m.ship_main_daily_box_gift_states.at(3), 1);
         }},
        {"an unlock on either side counts; the level unlocks the rest",
         R"({"cur_level":0,"item_unlock_states":{"4":1}})", R"({"item_unlock_states":{"3":2}})",
         [](const Record& m) {
             // The cloud's 2 comes out as 1, so the merged state is a plain flag and not the
             // larger of the two numbers.
             EXPECT_EQ(m.item_unlock_states.at(3), 1);
             EXPECT_EQ(m.item_unlock_states.at(4), 1);
             // Level index 0 + 1 reaches every unlock level of 1.
             EXPECT_EQ(m.item_unlock_states.at(0), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        auto local = adapter.Deserialize(c.local);
        auto remote = adapter.Deserialize(c.remote);
        // Guards the merge against a row whose own JSON does not decode. A failed ASSERT leaves
        // the whole test, so later rows would not run.
        ASSERT_TRUE(local && remote);
        auto merged = adapter.Merge(local, remote);
        ASSERT_TRUE(merged.has_value());
        c.check(*merged);
    }
}

TEST_F(KeltoCloudSaveAdapterTest, MissingSidesMergeToTheOther) {
    // No cloud record gives the local one unchanged; no local one gives the cloud's.
    auto local = adapter.Deserialize(R"({"cur_level":7})");
    EXPECT_EQ(adapter.Merge(local, std::nullopt)->cur_level, 7);
    EXPECT_EQ(adapter.Merge(std::nullopt, local)->cur_level, 7);
    // Two missing sides stay missing; no default record is made up that could then be applied to
    // the profile.
    EXPECT_FALSE(adapter.Merge(std::nullopt, std::nullopt).has_value());
}

TEST_F(KeltoCloudSaveAdapterTest, BadCloudRecordsKeepTheProfileAndWarnOnce) {
    // A downloaded record that is broken or hostile: nothing crashes, the profile keeps every
    // value that did not decode, values out of range are clamped, and one warning says so.
    struct Case {
        const char* scenario;
        std::string cloud;
        // How many warnings the row may add, whatever number of its fields are bad.
        int warnings;
        std::function<void()> check;
    };
    // These values must match the ones saved in the loop below, so change both together. Sound is
    // the exception: it is not saved there, and true is what a wiped profile reports.
    auto unchanged = [] {
        EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 20);
        EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 300);
        EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 1);
        EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::DEU);
        EXPECT_TRUE(PlayerInfoCtrl::GetSound());
        EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(5), 3);
    };
    // Several rows would show a wrongly accepted value because the merge prefers the larger side:
    // state 9 would beat the saved 3 on day 5, and level 99 in the oversized text would beat 20,
    // so that record has to be refused as a whole. The row of wrong types has six bad fields and
    // still allows only one warning. 2147483648 is one above the largest 32-bit int, so a careless
    // conversion would wrap it negative.
    const std::vector<Case> cases = {
        {"not JSON", "{\"cur_level\": 9", 1, unchanged},
        {"JSON of the wrong shape", "[1,2,3]", 1, unchanged},
        {"a bare number", "42", 1, unchanged},
        {"wrong types",
         R"({"cur_level":"high","item_counts":[1],"sound_enabled":"no","language_type":1.5,)"
         R"("current_skin_index":null,"collected_info":7})",
         1, unchanged},
        {"negative coins", R"({"item_counts":{"4":-500}})", 1, unchanged},
        {"a level of 2^31", R"({"cur_level":2147483648})", 1, unchanged},
        {"a skin index past the table", R"({"skin_states":{"9":1},"current_skin_index":9})", 1,
         unchanged},
        {"day 40 and a state past the last", R"({"ship_main_daily_level_states":{"40":3,"5":9}})",
         1, unchanged},
        {"a language this build does not know", R"({"language_type":57})", 1, unchanged},
        {"a collection that is not two numbers", R"({"collected_info":"x-y"})", 1,
         [&] {
             // Runs the common checks first, then reads the collection, whose saved text "3-1"
             // must still give 3.
             unchanged();
             int cond = 0;
             EXPECT_EQ(PlayerInfoCtrl::GetCollectIndex(cond), 3);
         }},
        {"a few megabytes", "{\"cur_level\":99,\"pad\":\"" + std::string(3 << 20, 'a') + "\"}", 1,
         unchanged},
        {"a valid record among bad values",
         R"({"cur_level":25,"item_counts":{"4":-1,"0":4},"sound_enabled":false})", 1,
         [] {
             // Good fields get through beside a bad one: level 25 beats 20, the 4 boosters arrive
             // and sound goes off, while the coin count of -1 leaves 300 in place.
             EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 25);
             EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 300);
             EXPECT_EQ(PlayerInfoCtrl::GetItemCount(ItemType::BusColor), 4);
             EXPECT_FALSE(PlayerInfoCtrl::GetSound());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Each row starts from a wiped profile, since rows that succeed in part would otherwise
        // leave their values to the next one.
        Prefs::DeleteAll();
        PlayerInfoCtrl::SaveLevel(20);
        PlayerInfoCtrl::SaveCoinCount(300);
        // The skin is unlocked as well as selected, so the saved selection of 1 is one the profile
        // owns.
        PlayerInfoCtrl::SaveSkinState(1, SkinState::IsUnlock);
        PlayerInfoCtrl::SaveCurUseSkinIndex(1);
        PlayerInfoCtrl::SetLanguageType(LocalizationType::DEU);
        PlayerInfoCtrl::SetShipMainDailyLevelDayState(5, 3);
        PlayerInfoCtrl::SetCollectIndex("3-1");
        // The log keeps growing over the rows, so each row is judged by the difference and not by
        // the total.
        const int before = Logs().Count(LogLevel::Warning, "KeltoCloudSaveAdapter");
        SyncFrom(c.cloud);
        EXPECT_EQ(Logs().Count(LogLevel::Warning, "KeltoCloudSaveAdapter") - before, c.warnings);
        c.check();
    }
    // Checked once after the loop, so it covers all rows: bad cloud data is worth a warning but
    // not an error.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(KeltoCloudSaveAdapterTest, EmptyTextIsNoRecord) {
    // An empty slot is not a broken one: no record and no warning.
    EXPECT_FALSE(adapter.Deserialize("").has_value());
    // No tag is given here, so a warning from any source would fail the test, not only one from
    // the adapter.
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
}

TEST_F(KeltoCloudSaveAdapterTest, ApplyReleasesSuppressionAndReloadsTheLanguage) {
    // The bracket is closed after the apply (also when nested inside another), and the texts
    // follow the language the record brought.
    GoogleSdkRuntime::SuppressCloudSaveNotifications(true);
    // The record names only the language; the merge takes the rest from the local snapshot.
    auto r = adapter.Deserialize(R"({"language_type":1})");
    adapter.ApplySnapshot(adapter.Merge(adapter.BuildSnapshot(), r));
    // The depth was 1 before the apply and must be 1 again. An apply that set it to 0, instead of
    // releasing only its own level, would end the outer bracket early.
    EXPECT_EQ(GoogleSdkRuntime::SuppressionDepth(), 1);
    GoogleSdkRuntime::SuppressCloudSaveNotifications(false);
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::CHN);
    // A text that is no longer the English one shows that the string table was reloaded, not just
    // the setting saved.
    EXPECT_NE(ConfigCtrl::GetStringByKey("btnClaim"), "Claim");
    // Applying no record is allowed and must leave the depth balanced too.
    adapter.ApplySnapshot(std::nullopt);
    EXPECT_EQ(GoogleSdkRuntime::SuppressionDepth(), 0);
}

}  // namespace
