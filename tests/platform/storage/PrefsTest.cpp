#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PrefsTest : public EngineFixture {
protected:
    TempDir dir;
};

// Runs `work` in a child process on `file`'s store, then kills the child with SIGKILL once the
// work is done, with no chance to close the store. `work` returns false when a step failed.
void KilledAfter(const std::string& file, const std::function<bool()>& work) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        if (Prefs::Open(file) != PrefsOpenResult::Opened) _exit(3);
        if (!work()) _exit(4);
        const char done = 'x';
        if (write(pipeFds[1], &done, 1) != 1) _exit(5);
        pause();  // wait to be killed
        _exit(0);
    }
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1);
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(PrefsTest, IntsAndTextsByKey) {
    // Values read back as written; a key holds one kind at a time; absent keys give the default.
    EXPECT_FALSE(Prefs::HasKey("ItemCount4"));
    EXPECT_EQ(Prefs::GetInt("ItemCount4", 7), 7);
    ASSERT_TRUE(Prefs::SetInt("ItemCount4", 800));
    ASSERT_TRUE(Prefs::SetString("CollectedInfo", "3-40"));
    EXPECT_TRUE(Prefs::HasKey("ItemCount4"));
    EXPECT_EQ(Prefs::GetInt("ItemCount4"), 800);
    EXPECT_EQ(Prefs::GetString("CollectedInfo"), "3-40");
    EXPECT_EQ(Prefs::GetString("ItemCount4", "none"), "none");  // an int is not a text

    ASSERT_TRUE(Prefs::SetString("ItemCount4", "text now"));
    EXPECT_EQ(Prefs::GetInt("ItemCount4", -1), -1);
    ASSERT_TRUE(Prefs::DeleteKey("ItemCount4"));
    EXPECT_FALSE(Prefs::HasKey("ItemCount4"));

    // Keys and texts are data, never SQL.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    ASSERT_TRUE(Prefs::SetString(nasty, nasty));
    EXPECT_EQ(Prefs::GetString(nasty), nasty);
    EXPECT_EQ(Prefs::GetString("CollectedInfo"), "3-40");
    ASSERT_TRUE(Prefs::SetString("Empty", ""));
    EXPECT_TRUE(Prefs::HasKey("Empty"));
}

TEST_F(PrefsTest, AnIntReadBeforeAChangeIsReadAfreshAfterIt) {
    // Ints are kept after the first read (the sound switch is read on every effect); each kind
    // of write must reach the next read of a key that was read before it.
    const std::string file = dir.File("prefs.db");
    struct Case {
        const char* what;
        void (*change)(const std::string& file);
        int expected;
    };
    const Case cases[] = {
        {"int written", [](const std::string&) { Prefs::SetInt("Sound", 1); }, 1},
        {"text written over it", [](const std::string&) { Prefs::SetString("Sound", "on"); }, -1},
        {"key deleted", [](const std::string&) { Prefs::DeleteKey("Sound"); }, -1},
        {"all deleted", [](const std::string&) { Prefs::DeleteAll(); }, -1},
        {"store closed", [](const std::string&) { Prefs::Close(); }, -1},
        {"file opened",
         [](const std::string& f) { ASSERT_EQ(Prefs::Open(f), PrefsOpenResult::Opened); }, 5},
    };
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    ASSERT_TRUE(Prefs::SetInt("Sound", 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::Close();
        ASSERT_TRUE(Prefs::SetInt("Sound", 0));
        EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
        EXPECT_EQ(Prefs::GetInt("Absent", -1), -1);
        c.change(file);
        EXPECT_EQ(Prefs::GetInt("Sound", -1), c.expected);
        EXPECT_EQ(Prefs::GetInt("Absent", -1), -1);
        ASSERT_TRUE(Prefs::SetInt("Absent", 2));  // a key read while absent, then written
        EXPECT_EQ(Prefs::GetInt("Absent", -1), 2);
        ASSERT_TRUE(Prefs::DeleteKey("Absent"));
    }
    Prefs::Close();
}

TEST_F(PrefsTest, ValuesSurviveReopening) {
    // A second launch reads what the first one wrote.
    const std::string file = dir.File("profile/prefs.db");
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    ASSERT_TRUE(Prefs::SetInt("CurLevel", 12));
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("CurLevel"));  // memory store now
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 12);
}

TEST_F(PrefsTest, AKilledProcessLosesNothingItWrote) {
    // The child writes, reports, and is killed without any chance to close the store.
    const std::string file = dir.File("prefs.db");
    ASSERT_NO_FATAL_FAILURE(KilledAfter(file, [] {
        for (int i = 0; i < 50; ++i) Prefs::SetInt("Key" + std::to_string(i), i * 10);
        return Prefs::SetString("Last", "written");
    }));

    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Prefs::GetInt("Key" + std::to_string(i), -1), i * 10);
    EXPECT_EQ(Prefs::GetString("Last"), "written");
}

// A batch's writes land together: a process killed inside the batch (the inner one already
// ended) keeps none of them, one killed after the outermost ended keeps all; writes before the
// batch stay either way.
TEST_F(PrefsTest, ABatchLandsWholeOrNotAtAllWhenTheProcessIsKilled) {
    const struct {
        const char* name;
        bool batchEnded;
    } cases[] = {{"killed inside the batch", false}, {"killed after the batch", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(std::string("batch-") + (c.batchEnded ? "1" : "0") + ".db");
        ASSERT_NO_FATAL_FAILURE(KilledAfter(file, [&] {
            Prefs::SetInt("Before", 1);
            Prefs::BeginBatch();
            Prefs::SetInt("Coins", 100);
            Prefs::BeginBatch();
            Prefs::SetInt("Skin", 1);
            if (!Prefs::EndBatch()) return false;
            // Read back inside the batch, as the game does between its writes.
            if (Prefs::GetInt("Skin") != 1 || Prefs::GetInt("Coins") != 100) return false;
            return !c.batchEnded || Prefs::EndBatch();
        }));

        ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
        EXPECT_EQ(Prefs::GetInt("Before", -1), 1);
        EXPECT_EQ(Prefs::GetInt("Coins", -1), c.batchEnded ? 100 : -1);
        EXPECT_EQ(Prefs::GetInt("Skin", -1), c.batchEnded ? 1 : -1);
        Prefs::Close();
    }
}

// An unmatched end does nothing; writes after a finished batch commit one by one again.
TEST_F(PrefsTest, AnUnmatchedBatchEndIsHarmless) {
    const std::string file = dir.File("prefs.db");
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    EXPECT_TRUE(Prefs::EndBatch());
    Prefs::BeginBatch();
    Prefs::SetInt("A", 1);
    EXPECT_TRUE(Prefs::EndBatch());
    Prefs::SetInt("B", 2);
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_EQ(Prefs::GetInt("B"), 2);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideNotEmptied) {
    // The player's broken profile stays on disk for recovery; the game starts fresh and says so.
    const std::string file = dir.File("prefs.db");
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, but it was somebody's profile";
    }
    EXPECT_EQ(Prefs::Open(file), PrefsOpenResult::RecoveredFromCorruption);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "is corrupt"), 1);
    const std::string aside = Prefs::LastQuarantined();
    ASSERT_FALSE(aside.empty());
    std::ifstream in(aside, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "this is not a database, but it was somebody's profile");
    // The fresh store works and persists.
    ASSERT_TRUE(Prefs::SetInt("CurLevel", 1));
    Prefs::Close();
    ASSERT_EQ(Prefs::Open(file), PrefsOpenResult::Opened);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 1);
}

TEST_F(PrefsTest, AnUnusableLocationFallsBackToMemory) {
    // A data folder that cannot be created is reported; the game still keeps values this run.
    const std::string blocker = dir.File("file");
    std::ofstream(blocker) << "x";
    EXPECT_EQ(Prefs::Open(blocker + "/sub/prefs.db"), PrefsOpenResult::Failed);
    EXPECT_TRUE(Prefs::File().empty());
    ASSERT_TRUE(Prefs::SetInt("CurLevel", 3));
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 3);
}

}  // namespace
