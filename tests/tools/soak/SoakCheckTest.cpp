// The soak's judgement of a profile found after a kill, its journal and the facts it reads from
// a cloud record: a wrong verdict here would hide a loss or report one that is not there.
#include "SoakCheck.h"
#include "SoakJournal.h"

#include "online/GameCloudSaveData.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

SoakFacts Base() {
    SoakFacts f;
    f.level = 7;
    f.coins = 5000;
    f.skins = {1, 0, 0, 0, 0, 0};
    return f;
}

// The base with skin 4 bought: coins and the skin change together.
SoakFacts Bought() {
    SoakFacts f = Base();
    f.coins -= 4000;
    f.skins[4] = 1;
    return f;
}

SoakEntry Committed(SoakEntry::Kind kind, const SoakFacts& f) { return {kind, "", {f}}; }
SoakEntry Intent(const std::string& what, std::vector<SoakFacts> outcomes) {
    return {SoakEntry::Kind::Intent, what, std::move(outcomes)};
}

TEST(SoakCheckTest, AProfileIsTheLastCommittedStateOrOneWholeOutcomeAnnouncedAfterIt) {
    SoakFacts half = Base();
    half.coins -= 4000;  // paid, skin not given
    SoakFacts fell = Base();
    fell.level = 6;
    using K = SoakEntry::Kind;
    const struct {
        const char* name;
        std::vector<SoakEntry> journal;
        SoakFacts found;
        int highest;
        bool ok;
        std::string matched;
    } cases[] = {
        {"nothing committed yet", {}, Base(), 0, true, "nothing committed yet"},
        {"the committed state", {Committed(K::Start, Base())}, Base(), 7, true, "committed"},
        {"the purchase landed",
         {Committed(K::Done, Base()), Intent("buy_skin", {Bought()})},
         Bought(), 7, true, "intent buy_skin"},
        {"the purchase did not land",
         {Committed(K::Done, Base()), Intent("buy_skin", {Bought()})},
         Base(), 7, true, "committed"},
        {"the second of two outcomes",
         {Committed(K::Done, Base()), Intent("buy_booster", {Bought(), fell})},
         fell, 0, true, "intent buy_booster"},
        {"half a purchase", {Committed(K::Done, Base()), Intent("buy_skin", {Bought()})}, half, 7,
         false, ""},
        // An outcome counts only while its action is under way: once a later state is
        // committed, finding the outcome means the committed state was lost.
        {"an outcome from before the last commit",
         {Intent("buy_skin", {Bought()}), Committed(K::Verified, Base())},
         Bought(), 7, false, ""},
        {"the level fell below the highest seen", {Committed(K::Start, fell)}, fell, 7, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SoakVerdict v = CheckProfile(c.journal, c.found, c.highest);
        EXPECT_EQ(v.ok, c.ok);
        if (c.ok) EXPECT_EQ(v.matched, c.matched);
        if (!c.ok) EXPECT_FALSE(v.problem.empty());
    }
}

TEST(SoakCheckTest, TheProblemNamesWhatDiffersAndTheActionUnderWay) {
    SoakFacts half = Base();
    half.coins -= 4000;
    const SoakVerdict v =
        CheckProfile({Committed(SoakEntry::Kind::Done, Base()), Intent("buy_skin", {Bought()})},
                     half, 0);
    EXPECT_EQ(v.problem, "coins 5000 -> 1000 (while buy_skin was under way)");
}

// Lines go to the disk whole; one torn by a kill, or not an entry at all, is skipped.
TEST(SoakCheckTest, TheJournalReadsBackItsLinesAndSkipsATornOne) {
    TempDir dir;
    const SoakJournal journal(dir.File("journal.jsonl"));
    ASSERT_TRUE(journal.Append(Committed(SoakEntry::Kind::Start, Base())));
    ASSERT_TRUE(journal.Append(Intent("buy_skin", {Bought(), Base()})));
    const std::string torn = SoakJournal::Line(Committed(SoakEntry::Kind::Done, Bought()));
    std::ofstream(journal.File(), std::ios::app)
        << "{\"kind\":\"later\",\"states\":[" << Base().ToJson().dump() << "]}\n"
        << torn.substr(0, torn.size() / 2);
    const std::vector<SoakEntry> read = journal.ReadAll();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].kind, SoakEntry::Kind::Start);
    EXPECT_EQ(read[0].outcomes, std::vector<SoakFacts>{Base()});
    EXPECT_EQ(read[1].kind, SoakEntry::Kind::Intent);
    EXPECT_EQ(read[1].what, "buy_skin");
    EXPECT_EQ(read[1].outcomes, (std::vector<SoakFacts>{Bought(), Base()}));
    // A committed entry holds exactly one state.
    EXPECT_FALSE(SoakJournal::Parse("{\"kind\":\"done\",\"states\":[" + Base().ToJson().dump() +
                                    "," + Base().ToJson().dump() + "]}"));
}

// The server's copy is read through the game's own record: coins are item 4, the boosters
// items 0..2, a skin is owned at state 1.
TEST(SoakCheckTest, FactsOfACloudRecord) {
    Kelto::GameCloudSaveData r;
    r.cur_level = 12;
    r.item_counts = {{0, 2}, {1, 0}, {2, 5}, {4, 777}};
    r.skin_states = {{0, 1}, {4, 1}, {5, 0}};
    r.current_skin_index = 4;
    r.sound_enabled = false;
    r.bgm_enabled = true;
    r.vibration_enabled = true;
    r.language_type = 3;
    r.MarkAllPresent();
    const auto f = SoakFacts::FromCloudRecord(Kelto::KeltoCloudSaveAdapter().Serialize(r));
    ASSERT_TRUE(f.has_value());
    SoakFacts expected;
    expected.level = 12;
    expected.coins = 777;
    expected.boosters = {2, 0, 5};
    expected.skins = {1, 0, 0, 0, 1, 0};
    expected.skinInUse = 4;
    expected.sound = false;
    expected.language = 3;
    EXPECT_EQ(*f, expected) << SoakFacts::Difference(expected, *f);
    EXPECT_FALSE(SoakFacts::FromCloudRecord("not a record").has_value());
    EXPECT_FALSE(SoakFacts::FromCloudRecord("{\"cur_level\":\"twelve\"}").has_value());
}

}  // namespace
