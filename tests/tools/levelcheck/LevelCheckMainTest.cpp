// The level checker's command line, run as QA and the shipped-levels test run it.
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The status stays -1 when the command could not be started or did not exit normally, which no
// expected exit code matches.
struct CommandRun {
    int status = -1;
    std::string out;
};

// The arguments are pasted into a shell command, so one string can carry several options. Error
// output is merged into the same text, letting tests search both and print both on failure.
CommandRun Checker(const std::string& args) {
    CommandRun r;
    const std::string command = std::string(BUSPIER_LEVELCHECK) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    // Called after reading to the end of the output, so the checker is not cut off while still
    // writing. The result is a wait status, not the exit code, hence the decoding below.
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Keeps the order of the output, which the tests rely on when they index the result. Searching
// backwards from position 0 can match only at the start of a line.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

// One bus with four seats and four passengers of its colour, so the single tap bus0 wins.
const char* kGood =
    R"({"Buses": [{"SeatType": [0], "Color": [1], "Position": "0,4", "Angles": "0,0,0,1",
       "TunnelType": 0}], "OriginList": [1, 1, 1, 1]})";

}  // namespace

// A folder with broken files: one line per bad file naming file and field, the good one still
// checked, and a failing exit status.
TEST(LevelCheckMainTest, BadFilesGetOneLineEachAndTheRunGoesOn) {
    TempDir dir;
    // Forty characters end inside the Color array, so the text is not valid JSON and the report
    // can name only the file as a whole.
    std::ofstream(dir.File("a_truncated.json")) << std::string(kGood).substr(0, 40);
    std::ofstream(dir.File("b_good.json")) << kGood;
    std::string wrong = kGood;
    // The first [0] is the SeatType value; swapping it for a string leaves valid JSON with one
    // field of the wrong type.
    wrong.replace(wrong.find("[0]"), 3, "\"four\"");
    std::ofstream(dir.File("c_wrongtype.json")) << wrong;
    const CommandRun r = Checker(dir.Path());
    // One unreadable file is enough for status 1, even with a winnable level beside it.
    EXPECT_EQ(r.status, 1) << r.out;
    const std::vector<std::string> bad = LinesStarting(r.out, "BAD ");
    ASSERT_EQ(bad.size(), 2u) << r.out;
    EXPECT_NE(bad[0].find("a_truncated.json: (file)"), std::string::npos) << bad[0];
    EXPECT_NE(bad[1].find("c_wrongtype.json: Buses[0].SeatType"), std::string::npos) << bad[1];
    const std::vector<std::string> ok = LinesStarting(r.out, "OK ");
    ASSERT_EQ(ok.size(), 1u) << r.out;
    EXPECT_NE(ok[0].find("b_good.json (main): 1 taps: bus0"), std::string::npos) << ok[0];
    EXPECT_NE(r.out.find("winnable 1, unwinnable 0, unreadable 2"), std::string::npos) << r.out;
}

// A folder is checked in level order, numbers by their value, so the table's rows of ten
// are levels 0-9, 10-19 and so on.
TEST(LevelCheckMainTest, AFolderIsCheckedInLevelOrder) {
    TempDir dir;
    // Written out of order, with names a plain text sort would misplace: Level10 would come before
    // Level2. Level02b has the same number as Level2 and must follow it.
    for (const char* name : {"Level10", "Level2", "Level1", "Level100", "Level02b", "Level0"})
        std::ofstream(dir.File(std::string(name) + ".json")) << kGood;
    const CommandRun r = Checker(dir.Path());
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::string> order;
    for (const std::string& line : LinesStarting(r.out, "OK ")) {
        // Takes the name between the last slash and the extension, so a path ending in
        // /Level10.json gives Level10.
        const size_t from = line.rfind('/') + 1;
        order.push_back(line.substr(from, line.find(".json") - from));
    }
    const std::vector<std::string> expected = {"Level0", "Level1",  "Level2",
                                               "Level02b", "Level10", "Level100"};
    EXPECT_EQ(order, expected) << r.out;
}

// A replayed loss says so, with the board as it ended.
TEST(LevelCheckMainTest, PlayReportsALossAndTheFinalBoard) {
    TempDir dir;
    // Six buses of one colour, a queue of another: the fifth bus sent fills the slots.
    nlohmann::json buses = nlohmann::json::array();
    // Bus k gets colour k + 1, so the six colours all differ, and the buses stand side by side 1.6
    // apart.
    for (int k = 0; k < 6; ++k)
        buses.push_back({{"SeatType", {0}},
                         {"Color", {k + 1}},
                         {"Position", std::to_string(1.6 * k) + ",4"},
                         {"Angles", "0,0,0,1"},
                         {"TunnelType", 0}});
    nlohmann::json level = {{"Buses", buses}, {"OriginList", std::vector<int>(24, 6)}};
    // Integer division gives four passengers of each colour from 6 down to 1. Colour 6 at the
    // front belongs to bus5, which is never tapped, so nobody boards the five buses sent and the
    // queue stays at 24.
    for (int k = 0; k < 24; ++k) level["OriginList"][k] = 6 - k / 4;
    std::ofstream(dir.File("lose.json")) << level.dump();
    const CommandRun r =
        Checker("--play " + dir.File("lose.json") + " --taps bus0,bus1,bus2,bus3,bus4");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(": lost (the slots filled up"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("final state: board: bus5 | pier: bus0(4 seats) bus1(4 seats) "
                         "bus2(4 seats) bus3(4 seats) bus4(4 seats) | queue: 24"),
              std::string::npos)
        << r.out;
}

// A new player's first session: the checker's winning taps for levels 0 to 4, replayed, win.
TEST(LevelCheckMainTest, FirstSessionWinsWithTheReportedTaps) {
    const fs::path config = fs::path(BUSPIER_SOURCE_DIR) / "resources" / "Config";
    std::ifstream in(config / "levelconfig.json");
    // With exceptions turned off, a missing or broken index gives a discarded value, which the
    // assertion below turns into an ordinary test failure.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.is_object() && index.contains("TotalConfig"));
    for (int level = 0; level <= 4; ++level) {
        // The index decides which file is level 0, 1 and so on; the file name comes from its
        // entry.
        const std::string file =
            (config / "Levels" / "Levels" /
             (index["TotalConfig"][level]["name"].get<std::string>() + ".json"))
                .string();
        const CommandRun checked = Checker(file);
        ASSERT_EQ(checked.status, 0) << checked.out;
        const std::vector<std::string> ok = LinesStarting(checked.out, "OK ");
        ASSERT_EQ(ok.size(), 1u) << checked.out;
        // Skips the six characters of "taps: " and reads up to the semicolon. The list is handed
        // to --taps unchanged, so the checker's report and its replay option must share one
        // format.
        const size_t from = ok[0].find("taps: ") + 6;
        const std::string taps = ok[0].substr(from, ok[0].find(';', from) - from);
        const CommandRun played = Checker("--play " + file + " --taps " + taps);
        EXPECT_EQ(played.status, 0) << played.out;
        EXPECT_NE(played.out.find(": won"), std::string::npos) << "level " << level << "\n"
                                                               << played.out;
    }
}
