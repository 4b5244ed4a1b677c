#include "config/ConfigFixture.h"

#include "platform/storage/Prefs.h"

#include <memory>
#include <vector>

namespace {

class ConfigCtrlLocalizationTest : public ConfigFixture {};

TEST_F(ConfigCtrlLocalizationTest, FirstLookupLoadsTheProfileLanguage) {
    // Nothing loaded yet: the lookup loads the stored language (German here) first.
    PlayerInfoCtrl::SetLanguageType(LocalizationType::DEU);
    EXPECT_TRUE(ConfigCtrl::LocalizationKeys.empty());
    EXPECT_EQ(ConfigCtrl::GetStringByKey("greet"), "Hallo");
    EXPECT_EQ(ConfigCtrl::curLocalizationType, LocalizationType::DEU);
}

TEST_F(ConfigCtrlLocalizationTest, MissingKeyShowsTheKey) {
    // An absent key logs the language and the key, and the screen shows the key.
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    EXPECT_EQ(ConfigCtrl::GetStringByKey("noSuchKey"), "noSuchKey");
    EXPECT_EQ(Logs().Count(LogLevel::Error, "ENG"), 1);
    EXPECT_TRUE(Logs().Contains("noSuchKey"));
}

TEST_F(ConfigCtrlLocalizationTest, BadLanguageFilesKeepTheCurrentTexts) {
    // Missing (KOR), malformed (FRA) and non-string (ITA) files each log one error; the
    // English texts stay and no callback runs.
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    int calls = 0;
    auto cb = std::make_shared<std::function<void()>>([&] { ++calls; });
    ConfigCtrl::SetLocalizationCallBacks(cb, true);
    for (LocalizationType t : {LocalizationType::KOR, LocalizationType::FRA, LocalizationType::ITA})
        EXPECT_FALSE(ConfigCtrl::SetLocalizationKeys(t));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 3);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Localizations/KOR"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Localizations/FRA is malformed"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/Localizations/ITA is malformed"), 1);
    EXPECT_EQ(ConfigCtrl::GetStringByKey("greet"), "Hello");
    EXPECT_EQ(calls, 0);
}

TEST_F(ConfigCtrlLocalizationTest, AutoLoadIsTriedOnceWhenTheFileIsMissing) {
    // A stored language without a file: one not-found error, not one per lookup.
    PlayerInfoCtrl::SetLanguageType(LocalizationType::KOR);
    EXPECT_EQ(ConfigCtrl::GetStringByKey("greet"), "greet");
    EXPECT_EQ(ConfigCtrl::GetStringByKey("greet"), "greet");
    EXPECT_EQ(Logs().Count(LogLevel::Error, "not found"), 1);
}

TEST_F(ConfigCtrlLocalizationTest, CallbacksRunInOrderOnceEachAndCanBeRemoved) {
    // Listed once however often added; run in order; one added during the run runs too; a
    // removed one and one whose owner died are not called.
    std::vector<std::string> order;
    auto a = std::make_shared<std::function<void()>>([&] { order.push_back("a"); });
    auto late = std::make_shared<std::function<void()>>([&] { order.push_back("late"); });
    auto b = std::make_shared<std::function<void()>>([&] {
        order.push_back("b:" + ConfigCtrl::GetStringByKey("greet"));
        ConfigCtrl::SetLocalizationCallBacks(late, true);
    });
    auto gone = std::make_shared<std::function<void()>>([&] { order.push_back("gone"); });
    ConfigCtrl::SetLocalizationCallBacks(a, true);
    ConfigCtrl::SetLocalizationCallBacks(a, true);
    ConfigCtrl::SetLocalizationCallBacks(b, true);
    ConfigCtrl::SetLocalizationCallBacks(gone, true);
    EXPECT_EQ(ConfigCtrl::LocalizationCallBackCount(), 3u);
    gone.reset();  // its component died without removing it

    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::DEU));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b:Hallo", "late"}));

    order.clear();
    ConfigCtrl::SetLocalizationCallBacks(a, false);
    ConfigCtrl::SetLocalizationCallBacks(a, false);  // removing twice is harmless
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    EXPECT_EQ(order, (std::vector<std::string>{"b:Hello", "late"}));
    EXPECT_EQ(ConfigCtrl::LocalizationCallBackCount(), 2u);
}

TEST_F(ConfigCtrlLocalizationTest, FormatFillsNumberedPlaceholders) {
    // {0} and {1} take the values in order; a value that contains a placeholder is not refilled.
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::DEU));
    EXPECT_EQ(ConfigCtrl::GetFormatString("countdown", {"3", "07"}), "3 Std. 07 Min.");
    EXPECT_EQ(ConfigCtrl::GetFormatString("countdown", {"{1}", "5"}), "{1} Std. 5 Min.");
}

}  // namespace
