#include "platform/render/text/TtfTextMeasurer.h"

#include "platform/render/DriverLeakScope.h"
#include "platform/render/text/TextService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class TtfTextMeasurerTest : public EngineFixture {
protected:
    DriverLeakScope leakScope;  // fontconfig keeps a few bytes of its own for the process
    void SetUp() override {
        if (!text.Init()) GTEST_SKIP() << "no fonts on this machine";
    }
    float Direct(const std::string& utf8, int size, bool bold = false) {
        int width = 0;
        for (const TextRun& r : text.Layout(utf8, size, bold, false)) width += r.width;
        return static_cast<float>(width);
    }
    TextService text;
};

// A kept answer is what the service says for that size, weight and language, asked in any
// order and again.
TEST_F(TtfTextMeasurerTest, KeptAdvancesFollowTheLanguageAndTheSize) {
    TtfTextMeasurer measurer(text);
    const struct {
        const char* language;
        const char* utf8;
        int size;
        bool bold;
    } cases[] = {{"ja", "言語の設定", 30, false}, {"zh", "言語の設定", 30, false},
                 {"ja", "言語の設定", 30, false}, {"en", "Settings", 18, true},
                 {"en", "Settings", 18, false},   {"en", "Settings", 44, false}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.language << " " << c.size << " " << round);
            text.SetLanguage(c.language);
            EXPECT_EQ(measurer.Advance(c.utf8, static_cast<float>(c.size), c.bold, false),
                      Direct(c.utf8, c.size, c.bold));
        }
    }
    EXPECT_EQ(measurer.LineHeight(30), static_cast<float>(text.LineHeight(30)));
    EXPECT_EQ(measurer.Ascent(44), static_cast<float>(text.Ascent(44)));
}

// However many different texts a long session lays out, the kept answers stay bounded.
TEST_F(TtfTextMeasurerTest, KeptAdvancesAreBounded) {
    TtfTextMeasurer measurer(text);
    for (size_t i = 0; i <= TtfTextMeasurer::kKeptAdvances; ++i)
        measurer.Advance("coins " + std::to_string(i), 20, false, false);
    EXPECT_LE(measurer.KeptAdvances(), TtfTextMeasurer::kKeptAdvances);
    EXPECT_GT(measurer.KeptAdvances(), 0u);
    EXPECT_EQ(measurer.Advance("coins 7", 20, false, false), Direct("coins 7", 20));
}
}  // namespace
