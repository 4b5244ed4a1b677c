// The cloud record's text form: which members decode, which are dropped and named, and which
// keys a decoded record says it carried.
#include "online/GameCloudSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kelto;

namespace {

TEST(GameCloudSaveDataTest, DecodingKeepsWhatFitsAndNamesWhatDoesNot) {
    // Each member that cannot stand for its field is left out and named; the rest are read.
    struct Case {
        const char* scenario;
        const char* json;
        std::vector<std::string> dropped;
        std::vector<std::string> present;
    };
    const std::vector<Case> cases = {
        {"integers, flags, texts, maps",
         R"({"cur_level":4,"sound_enabled":false,"collected_info":"1-2","skin_states":{"3":1}})",
         {},
         {"collected_info", "cur_level", "skin_states", "sound_enabled"}},
        {"a fraction, a text for a number, a number for a flag",
         R"({"cur_level":1.5,"ship_cur_level":"3","bgm_enabled":1})",
         {"cur_level", "ship_cur_level", "bgm_enabled"},
         {}},
        {"integers that do not fit",
         R"({"cur_level":2147483648,"saved_at":-9223372036854775808})",
         {"cur_level"},
         {"saved_at"}},
        {"map members that are not decimal keys or integers",
         R"({"item_counts":{"4":10,"x":1,"1":"2","2":1e3}})",
         {"item_counts.1", "item_counts.2", "item_counts.x"},
         {"item_counts"}},
        {"a map that is not an object", R"({"item_counts":[1,2]})", {"item_counts"}, {}},
        {"null is absent, unknown keys are ignored",
         R"({"cur_level":null,"future_key":5})",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        std::vector<std::string> dropped;
        const GameCloudSaveData r =
            GameCloudSaveData::FromJson(nlohmann::json::parse(c.json), dropped);
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_EQ(std::vector<std::string>(r.present.begin(), r.present.end()), c.present);
    }
}

TEST(GameCloudSaveDataTest, ValuesRoundTripInTheRecordOrder) {
    // A record written and read back is the same record; the text starts with the version.
    GameCloudSaveData r;
    r.saved_at = 1790000000;
    r.cur_level = 12;
    r.item_counts = {{0, 1}, {4, 900}};
    r.language_type = 3;
    r.sound_enabled = true;
    r.ship_collected_info = "2-5";
    r.ship_main_daily_level_states = {{1, 3}, {31, 2}};
    const std::string text = r.ToJson().dump();
    EXPECT_EQ(text.rfind("{\"version\":1,\"saved_at\":1790000000,\"cur_level\":12,", 0), 0u);
    std::vector<std::string> dropped;
    GameCloudSaveData back = GameCloudSaveData::FromJson(nlohmann::json::parse(text), dropped);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.present.size(), GameCloudSaveData::Keys().size());
}

}  // namespace
