// The main mode's checker on levels made for the purpose, and the model held to the real game.
#include "LevelMode.h"
#include "bus/BusLevelFile.h"
#include "bus/BusModel.h"
#include "bus/BusReplay.h"
#include "bus/BusSearch.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

const LevelMode& MainMode() {
    for (const LevelMode& m : LevelModes())
        if (m.name == "main") return m;
    throw std::runtime_error("no main mode");
}

// One bus piece: seat type 0, colour c, at (x, z), facing 0 (+z), 90, 180 or 270 degrees.
nlohmann::json Piece(int color, float x, float z, int facing, int type = 0, int seat = 0) {
    static const char* angles[4] = {"0,0,0,1", "0,0.7071068,0,0.7071068", "0,1,0,0",
                                    "0,-0.7071068,0,0.7071068"};
    char pos[64];
    std::snprintf(pos, sizeof pos, "%g,%g", x, z);
    return {{"SeatType", {seat}},
            {"Color", {color}},
            {"Position", pos},
            {"Angles", angles[facing / 90]},
            {"TunnelType", type}};
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name + ".json");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (const auto& [color, count] : runs) out.insert(out.end(), count, color);
    return out;
}

struct Unwinnable {
    const char* name;
    nlohmann::json level;
    const char* reason;  // a piece of the reported reason
};

// A column of seven buses facing up: only the front one may go, the last is the head's.
nlohmann::json DeepColumn() {
    nlohmann::json buses = nlohmann::json::array();
    for (int k = 0; k < 7; ++k) buses.push_back(Piece(k + 1, 3.2f, 9.6f - 2.6f * k, 0));
    return {{"Buses", buses},
            {"OriginList", Repeat({{7, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}})}};
}

}  // namespace

// Levels that cannot be won are refused, each with the reason the player would meet.
TEST(BusCheckTest, RejectsUnwinnableLevelsWithTheirReason) {
    const Unwinnable cases[] = {
        {"CageWithoutKey",
         {{"Buses", {Piece(1, 0, 4, 0), Piece(2, 3.2f, 4, 0, 4)}},
          {"OriginList", Repeat({{1, 4}, {2, 4}})}},
         "Buses[1].TunnelType: a cage whose key is on no bus"},
        {"HeadOn",
         {{"Buses", {Piece(1, 3.2f, 0, 0), Piece(2, 3.2f, 4, 180)}},
          {"OriginList", Repeat({{1, 4}, {2, 4}})}},
         "each one is blocked or caged"},
        {"HeadColourTooDeep", DeepColumn(), "the slots filled up"},
    };
    TempDir dir;
    for (const Unwinnable& c : cases) {
        const LevelReport r = MainMode().check(Write(dir, c.name, c.level.dump()), CheckOptions{});
        EXPECT_TRUE(r.readable) << c.name << ": " << r.error;
        EXPECT_FALSE(r.winnable) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
}

// A level that can be won only in one order is found winnable, and its win plays in the game.
TEST(BusCheckTest, FindsTheOneOrderThatWinsAndTheGameConfirmsIt) {
    // Bus 1 stands in front of bus 0; the queue wants bus 0's colour after bus 1's.
    const nlohmann::json level = {
        {"Buses", {Piece(1, 3.2f, 0, 0), Piece(2, 3.2f, 3.2f, 0), Piece(3, 8, 0, 90)}},
        {"OriginList", Repeat({{2, 4}, {1, 4}, {3, 4}})}};
    TempDir dir;
    const LevelReport r = MainMode().check(Write(dir, "Order", level.dump()), CheckOptions{});
    ASSERT_TRUE(r.winnable) << r.error;
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.taps, (std::vector<std::string>{"bus1", "bus0", "bus2"}));
    EXPECT_EQ(r.profile.pieces, 3);
    EXPECT_EQ(r.profile.colours, 3);
    // bus0 is blocked at the start; of bus1 and bus2, sending bus2 first still wins.
    EXPECT_EQ(r.profile.winningFirstTaps, 2);
}

// Broken files are reported with the field at fault.
TEST(BusCheckTest, BadFilesNameTheirField) {
    const std::string good =
        nlohmann::json{{"Buses", {Piece(1, 0, 4, 0)}}, {"OriginList", Repeat({{1, 4}})}}.dump();
    nlohmann::json wrongType = nlohmann::json::parse(good);
    wrongType["Buses"][0]["Color"] = "red";
    nlohmann::json unknownPiece = nlohmann::json::parse(good);
    unknownPiece["Buses"][0]["TunnelType"] = 12;
    nlohmann::json badPosition = nlohmann::json::parse(good);
    badPosition["Buses"][0]["Position"] = "left";
    const struct {
        const char* name;
        std::string text;
        const char* field;
    } cases[] = {
        {"Truncated", good.substr(0, good.size() / 2), "(file)"},
        {"NotJson", "Buses: bus0, bus1", "(file)"},
        {"WrongType", wrongType.dump(), "Buses[0].Color"},
        {"UnknownPiece", unknownPiece.dump(), "Buses[0].TunnelType: unknown piece 12"},
        {"BadPosition", badPosition.dump(), "Buses[0].Position"},
        {"NoQueue", R"({"Buses": [], "OriginList": []})", "Buses: no piece"},
    };
    for (const auto& c : cases) {
        const BusFileRead read = ReadBusLevelText(c.text);
        EXPECT_FALSE(read.level) << c.name;
        EXPECT_NE(read.error.find(c.field), std::string::npos) << c.name << ": " << read.error;
    }
}

// A slider that crosses another bus's way is refused: when that bus may go would depend on time.
TEST(BusCheckTest, RefusesASliderAcrossAWay) {
    nlohmann::json slider = Piece(1, 3.2f, 8, 0, 2);
    slider["SeatType"] = {0, 0};
    slider["Color"] = {1, 1};
    const nlohmann::json level = {{"Buses", {slider, Piece(2, 3.2f, 2, 0)}},
                                  {"OriginList", Repeat({{1, 8}, {2, 4}})}};
    BusFileRead read = ReadBusLevelText(level.dump());
    ASSERT_TRUE(read.level) << read.error;
    std::string error;
    EXPECT_FALSE(BusModel::Build(*read.level, error));
    EXPECT_NE(error.find("Buses[0]"), std::string::npos) << error;
}

// The model and the real game, given the same random taps on the shipped levels, end alike.
TEST(BusModelAgreementTest, RandomTapsEndAlikeInModelAndGame) {
    const fs::path config = fs::path(BUSPIER_SOURCE_DIR) / "resources" / "Config";
    std::ifstream in(config / "levelconfig.json");
    ASSERT_TRUE(in) << "no shipped level index";
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.contains("TotalConfig"));
    const int levels = static_cast<int>(index["TotalConfig"].size());
    std::mt19937 rng(20261225);
    int sequences = 0;
    // Every level gets a turn; the later ones, with the special pieces, get more.
    for (int l = 0; l < levels; ++l) {
        const std::string file = (config / "Levels" / "Levels" /
                                  (index["TotalConfig"][l]["name"].get<std::string>() + ".json"))
                                     .string();
        const BusFileRead read = ReadBusLevelFile(file);
        ASSERT_TRUE(read.level) << file << ": " << read.error;
        std::string error;
        const std::optional<BusModel> model = BusModel::Build(*read.level, error);
        ASSERT_TRUE(model) << file << ": " << error;
        const int runs = l < levels / 2 ? 1 : 2;
        for (int run = 0; run < runs; ++run) {
            BusModel::State s = model->Start();
            std::vector<std::string> taps;
            const int length = 3 + static_cast<int>(rng() % 12);
            for (int k = 0; k < length && s.outcome == BusModel::Outcome::Playing; ++k) {
                // Mostly buses that may go, now and then a blocked or caged one.
                std::vector<int> pool = rng() % 4 == 0 ? model->BoardBuses(s) : model->FreeTaps(s);
                if (pool.empty()) pool = model->BoardBuses(s);
                if (pool.empty()) break;
                const int b = pool[rng() % pool.size()];
                model->Tap(s, b);
                taps.push_back(model->Buses()[b].name);
            }
            const BusReplayReport game = ReplayBusLevel(file, taps, false);
            ++sequences;
            const auto outcome = s.outcome == BusModel::Outcome::Won ? BusReplayReport::Outcome::Won
                                 : s.outcome == BusModel::Outcome::Lost
                                     ? BusReplayReport::Outcome::Lost
                                     : BusReplayReport::Outcome::Playing;
            std::string list;
            for (const std::string& t : taps) list += t + ",";
            EXPECT_EQ(game.outcome, outcome) << file << " taps " << list;
            EXPECT_EQ(game.picture, model->Picture(s)) << file << " taps " << list;
        }
    }
    EXPECT_GE(sequences, 200);
}
