// Tolerant decoding of wire fields: what is accepted, what is a decoding error.
#include "online/WireJson.h"

#include <gtest/gtest.h>

using Kelto::WireJson;

namespace {

TEST(WireJsonTest, IntegersAcceptNumbersAndNumericTextWithinRange) {
    // Whole numbers in any JSON form read; fractions, overflow and words do not.
    struct Case {
        const char* json;
        bool ok;
        int64_t value;
    };
    const Case cases[] = {
        {R"({"v":42})", true, 42},
        {R"({"v":-7})", true, -7},
        {R"({"v":3.0})", true, 3},
        {R"({"v":"1700000000"})", true, 1700000000},
        {R"({"v":null})", true, 5},  // keeps the default
        {R"({})", true, 5},
        {R"({"v":3.5})", false, 0},
        {R"({"v":"12abc"})", false, 0},
        {R"({"v":""})", false, 0},
        {R"({"v":true})", false, 0},
        {R"({"v":9223372036854775807})", true, INT64_MAX},
        {R"({"v":9223372036854775808})", false, 0},
        {R"({"v":9.3e18})", false, 0},
        {R"({"v":-9.3e18})", false, 0},
    };
    for (const Case& c : cases) {
        int64_t v = 5;
        auto j = nlohmann::json::parse(c.json);
        if (c.ok) {
            EXPECT_NO_THROW(WireJson::Read(j, "v", v)) << c.json;
            EXPECT_EQ(v, c.value) << c.json;
        } else {
            EXPECT_THROW(WireJson::Read(j, "v", v), WireJson::DecodeError) << c.json;
        }
    }
    int32_t small = 0;
    EXPECT_THROW(WireJson::Read(nlohmann::json::parse(R"({"v":2147483648})"), "v", small),
                 WireJson::DecodeError);
    EXPECT_THROW(WireJson::Read(nlohmann::json::parse(R"({"v":2147483648.0})"), "v", small),
                 WireJson::DecodeError);
}

TEST(WireJsonTest, TextsAndFlags) {
    // Scalars read as their JSON text; containers are errors; flags take true/false forms.
    std::string s;
    WireJson::Read(nlohmann::json::parse(R"({"v":12})"), "v", s);
    EXPECT_EQ(s, "12");
    EXPECT_THROW(WireJson::Read(nlohmann::json::parse(R"({"v":[1]})"), "v", s),
                 WireJson::DecodeError);
    bool b = false;
    WireJson::Read(nlohmann::json::parse(R"({"v":"true"})"), "v", b);
    EXPECT_TRUE(b);
    WireJson::Read(nlohmann::json::parse(R"({"v":0})"), "v", b);
    EXPECT_FALSE(b);
    EXPECT_THROW(WireJson::Read(nlohmann::json::parse(R"({"v":"yes"})"), "v", b),
                 WireJson::DecodeError);
}

TEST(WireJsonTest, ParseErrorsNeverQuoteTheInput) {
    // A parse error's text stops before the parser's "last read" excerpt of the input.
    nlohmann::json j;
    std::string error;
    EXPECT_FALSE(WireJson::TryParse(R"({"token":"secret-bearer-value)", j, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("secret-bearer"), std::string::npos) << error;
    EXPECT_TRUE(WireJson::TryParse("null", j, error));
    EXPECT_TRUE(j.is_null());
}

}  // namespace
