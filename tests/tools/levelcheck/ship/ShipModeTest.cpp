// The ship mode of the level checker: the shipped ship set, a new player's first levels played
// with the reported taps, levels made unwinnable on purpose, broken files, and the mode's place
// in the list.
#include "LevelMode.h"
#include "ship/ShipMode.h"

#include "support/EngineFixture.h"
#include "tools/levelcheck/ship/support/ShipLevelText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {
namespace fs = std::filesystem;

const fs::path kConfig = fs::path(BUSPIER_RESOURCES_DIR) / "Config";

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in, nullptr, false);
}

std::string Join(const std::vector<std::string>& taps) {
    std::string s;
    for (const std::string& t : taps) s += (s.empty() ? "" : ",") + t;
    return s;
}

const LevelMode* Ship() {
    for (const LevelMode& m : LevelModes()) {
        if (m.name == "ship") return &m;
    }
    return nullptr;
}

TEST(ShipModeTest, TheShipModeIsListed) {
    // The programs find the ship mode in the list, with every function set.
    const LevelMode* m = Ship();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->recognises && m->check && m->play && m->generate);
    EXPECT_TRUE(m->recognises((kConfig / "ShipLevel/ship001.json").string()));
}

TEST(ShipModeTest, ANewPlayersFirstShipLevelsAreWonWithTheReportedTaps) {
    // Ship levels 0 to 2 of the index, decided, then played through the real scene with the
    // taps the checker reported: each is won.
    const nlohmann::json index = ReadJson(kConfig / "shiplevelconfig.json");
    ASSERT_TRUE(index.contains("TotalConfig"));
    for (int i = 0; i < 3; ++i) {
        const std::string file =
            (kConfig / "ShipLevel" / (index["TotalConfig"][i]["name"].get<std::string>() + ".json"))
                .string();
        SCOPED_TRACE(file);
        const LevelReport r = ShipMode::Check(file, {});
        ASSERT_TRUE(r.winnable) << r.error;
        EXPECT_TRUE(r.confirmed);
        const PlayReport p = ShipMode::Play(file, Join(r.taps));
        EXPECT_EQ(p.outcome, PlayReport::Outcome::Won) << p.reason << "\n" << p.finalState;
    }
}

class ShipModeFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        std::ofstream(path) << text;
        return path;
    }
    TempDir dir;
};

std::string Level(const std::vector<std::string>& rows, const std::string& ships) {
    return ShipLevelText::Rows(rows, nlohmann::json::parse(ships)).dump();
}

TEST_F(ShipModeFiles, UnwinnableLevelsAreRejectedWithTheReason) {
    // Each case: a level that cannot be won and the words its reason must hold.
    struct Case {
        const char* scenario;
        std::string text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a passenger walled in",
         Level({"00.", "###", ".0."}, R"([{"color":0,"passengerCapacity":3}])"), "stuck"},
        {"the first ship's colour stands behind more passengers than the wait line holds",
         Level({"1", "1", "1", "1", "2", "2", "2", "2", "0", "0", "0"},
               R"([{"color":0,"passengerCapacity":3},{"color":1,"passengerCapacity":3},
                   {"color":1,"passengerCapacity":1},{"color":2,"passengerCapacity":3},
                   {"color":2,"passengerCapacity":1}])"),
         "wait line full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const LevelReport r = ShipMode::Check(Write("level.json", c.text), {});
        EXPECT_TRUE(r.readable) << r.error;
        EXPECT_FALSE(r.winnable);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_TRUE(r.taps.empty());
    }
}

TEST_F(ShipModeFiles, BrokenFilesAreReportedAndPlayedNot) {
    // A wrong-typed file: the check names the field, and playing it reports the same line.
    const std::string file =
        Write("broken.json", Level({"0"}, R"([{"color":0,"passengerCapacity":"one"}])"));
    const LevelReport r = ShipMode::Check(file, {});
    EXPECT_FALSE(r.readable);
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.error, "busConfigs[0].passengerCapacity: type must be an integer, but is string");
    const PlayReport p = ShipMode::Play(file, "0:0");
    EXPECT_EQ(p.outcome, PlayReport::Outcome::Unreadable);
    EXPECT_EQ(p.reason, r.error);
    const LevelReport missing = ShipMode::Check(dir.File("nothing.json"), {});
    EXPECT_EQ(missing.error, "file: cannot be opened");
}

TEST_F(ShipModeFiles, PlayReportsLossAndTheBoard) {
    // Taps that lose: the outcome, the reason and the final board come back.
    const std::string file =
        Write("level.json",
              Level({"1#", "0#", "#0"},
                    R"([{"color":0,"passengerCapacity":2},{"color":1,"passengerCapacity":1}])"));
    const PlayReport p = ShipMode::Play(file, "0:0,0:1");
    EXPECT_EQ(p.outcome, PlayReport::Outcome::Lost);
    EXPECT_NE(p.reason.find("stuck"), std::string::npos) << p.reason;
    EXPECT_EQ(p.finalState, ". #\n. #\n# 0\nwait: 1 . . . . . .\nships left: 2, seats taken: 1\n");
    const PlayReport still = ShipMode::Play(file, "0:0");
    EXPECT_EQ(still.outcome, PlayReport::Outcome::Playing);
    const PlayReport nobody = ShipMode::Play(file, "1:0");
    EXPECT_NE(nobody.reason.find("nobody stands there"), std::string::npos);
}

TEST(ShipModeTest, TheDailyCalendarPlaysShippedLevels) {
    // Every day of every month references a ship level of the index whose file exists.
    const nlohmann::json index = ReadJson(kConfig / "shiplevelconfig.json");
    const nlohmann::json daily = ReadJson(kConfig / "ShipDailyConfig.json");
    const auto& levels = index["TotalConfig"];
    ASSERT_GE(levels.size(), 60u);
    for (const auto& l : levels)
        EXPECT_TRUE(fs::exists(kConfig / "ShipLevel" / (l["name"].get<std::string>() + ".json")));
    ASSERT_EQ(daily["MonthConfigGroup"].size(), 12u);
    for (const auto& month : daily["MonthConfigGroup"]) {
        ASSERT_GE(month["DayLevelIdx"].size(), 31u);
        for (int day : month["DayLevelIdx"]) {
            EXPECT_GE(day, 0);
            EXPECT_LT(day, static_cast<int>(levels.size()));
        }
    }
}

}  // namespace
