#include "platform/templates/TemplateFields.h"
#include "support/EngineFixture.h"

#include <string>

namespace {

class TemplateFieldsTest : public EngineFixture {};

TEST_F(TemplateFieldsTest, EveryKeyLeftUnreadIsReportedOnceHoweverManyThereAre) {
    // Settings with few keys and with many (more than are noted without allocating): read twice,
    // ignored, or read under a key the object lacks, each key counts once.
    for (int keys : {1, 5, 12, 13, 30}) {
        SCOPED_TRACE(keys);
        nlohmann::json object = nlohmann::json::object();
        for (int k = 0; k < keys; ++k) object["key" + std::to_string(k)] = k;
        TemplateFields fields(object, "test");
        for (int k = 0; k + 1 < keys; k += 2) {
            EXPECT_EQ(fields.Int("key" + std::to_string(k), -1), k);
            EXPECT_EQ(fields.Int("key" + std::to_string(k), -1), k);
        }
        fields.Ignore("key1");
        fields.Ignore("absent");
        EXPECT_EQ(fields.Int("absent", -1), -1);
        const int expected = keys - keys / 2 - (keys > 1 ? 1 : 0);  // even keys read, key1 ignored
        Logs().Clear();
        EXPECT_EQ(fields.ReportUnknown(), expected);
        EXPECT_EQ(Logs().Count(LogLevel::Warning, "unknown key"), expected);
        if (keys > 3) {
            EXPECT_TRUE(Logs().Contains("test: unknown key \"key3\""));
        }
    }
}

}  // namespace
