#include "config/SerializableDictionary.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(SerializableDictionaryTest, ListsRoundTripInEnumerationOrder) {
    // Insertion order for the plain kind, key order for the sorted kind.
    IntIntSerializeDic plain;
    plain[5] = 50;
    plain[1] = 10;
    plain[3] = 30;
    nlohmann::json j = plain;
    EXPECT_EQ(j["_keys"], nlohmann::json({5, 1, 3}));
    EXPECT_EQ(j["_values"], nlohmann::json({50, 10, 30}));

    SortedSerializableDictionary<int, int> sorted;
    sorted[5] = 50;
    sorted[1] = 10;
    EXPECT_EQ(nlohmann::json(sorted)["_keys"], nlohmann::json({1, 5}));

    auto back = j.get<IntIntSerializeDic>();
    EXPECT_EQ(back.Count(), 3u);
    EXPECT_EQ(*back.TryGetValue(1), 10);
    EXPECT_TRUE(back._keys.empty()) << "the lists are emptied after loading";
}

TEST(SerializableDictionaryTest, UnevenAndRepeatedListsLoadSafely) {
    // Extra keys or values are ignored; a repeated key keeps its first value with one warning.
    LogCapture logs;
    auto d = nlohmann::json::parse(R"({"_keys":["a","b","a","c"],"_values":["1","2","3"]})")
                 .get<StringStringSerializeDic>();
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(*d.TryGetValue("a"), "1");
    EXPECT_FALSE(d.ContainsKey("c"));
    EXPECT_EQ(logs.Count(LogLevel::Warning, "listed twice"), 1);

    auto empty = nlohmann::json::parse("{}").get<IntIntSerializeDic>();
    EXPECT_EQ(empty.Count(), 0u);
}

TEST(SerializableDictionaryTest, WrongShapesAreTypeErrors) {
    // Not an object, or lists of the wrong kind: a type error for the loader to report.
    for (const char* text :
         {"[1,2]", "null", R"({"_keys":"a","_values":[1]})", R"({"_keys":[1],"_values":["x"]})"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<IntIntSerializeDic>(),
                     nlohmann::json::type_error)
            << text;
    }
}

}  // namespace
