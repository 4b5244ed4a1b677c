// The --events journal: one JSON line per event with the user information sent with it.
#include "bridge/FileEventJournal.h"

#include "bridge/ChannelAgent.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace Zintra;

namespace {
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class FileEventJournalTest : public EngineFixture {
protected:
    TempDir dir;
};
}  // namespace

TEST_F(FileEventJournalTest, EventsAndBehavioursAppendOneLineEachWithTheirUser) {
    // Two events through the channel bridge, written after a line already in the file.
    const std::string path = dir.File("events.jsonl");
    {
        std::ofstream(path) << R"({"earlier":true})"
                            << "\n";
    }
    Driver().Clock().SetUtcMillis(1'700'000'000'250);
    ChannelAgent::SetUserInfoRefreshAction([](UserInfo& u) {
        u.accountId = "p1";
        u.roleLevel = 2;
        u.currency = 900;
    });
    FileEventJournal journal(path);
    ASSERT_TRUE(journal.IsOpen());
    {
        EventJournal::Installation install(&journal);
        ChannelAgent::GameBehaviour(1010003, "MainGameLevelFinish3");
        ChannelAgent::BehaviourTriggerParam("itemtimes", {"4"});
        ChannelAgent::BehaviourTrigger("level");
    }
    ChannelAgent::GameBehaviour(1, "after the journal was removed");
    const std::vector<nlohmann::json> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    const nlohmann::json user = {{"accountId", "p1"}, {"roleLevel", 2}, {"currency", 900}};
    EXPECT_EQ(lines[1], (nlohmann::json{{"time", "2023-11-14T22:13:20.250Z"},
                                        {"id", 1010003},
                                        {"description", "MainGameLevelFinish3"},
                                        {"user", user}}));
    EXPECT_EQ(lines[2]["name"], "itemtimes");
    EXPECT_EQ(lines[2]["arguments"], nlohmann::json::array({"4"}));
    EXPECT_EQ(lines[2]["user"], user);
    EXPECT_EQ(lines[3]["name"], "level");
    EXPECT_EQ(lines[3]["arguments"], nlohmann::json::array());
}

TEST_F(FileEventJournalTest, AFileThatCannotBeOpenedRecordsNothing) {
    // A journal in a folder that does not exist is closed, and recording into it is harmless.
    FileEventJournal journal(dir.File("missing/folder/events.jsonl"));
    EXPECT_FALSE(journal.IsOpen());
    journal.RecordBehaviour(1, "x", UserInfo{});
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(FileEventJournalTest, AFailedWriteLogsOnceAndStopsTheJournal) {
    // A full device: the first failed write is reported, the journal closes, no more errors.
    FileEventJournal journal("/dev/full");
    ASSERT_TRUE(journal.IsOpen());
    journal.RecordBehaviour(1, "x", UserInfo{});
    journal.RecordTrigger("level", {}, UserInfo{});
    EXPECT_FALSE(journal.IsOpen());
    EXPECT_EQ(Logs().Count(LogLevel::Error, "FileEventJournal: cannot write"), 1);
}
