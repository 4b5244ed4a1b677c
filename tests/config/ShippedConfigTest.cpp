/*
 * Checks the JSON the game ships instead of small samples: that it parses, that the tables have
 * usable sizes and values, that the level indexes and the calendar point at levels that exist, and
 * that the languages agree with English. The tests load through ConfigCtrl and Resources as the
 * game does. Each ends by requiring a log without errors, which also catches a problem that no
 * return value showed.
 */
#include "config/ConfigFixture.h"
#include "config/CustomLanguageKey.h"

#include "platform/resources/Resources.h"

#include <filesystem>
#include <regex>
#include <set>

namespace {

// The game's own resources folder, not the fixtures.
class ShippedConfigTest : public ConfigFixture {
protected:
    ShippedConfigTest() : ConfigFixture("") {}

    // Gives the distinct marks of a text, so order and repeats do not count: "{1} of {0}" and
    // "{0}, {1}, {0}" both give {0} and {1}. A translation may therefore reorder its marks but not
    // drop or add one.
    static std::set<std::string> Placeholders(const std::string& text) {
        // Static because building a regex is slow and this runs twice for each text of each
        // language.
        static const std::regex mark(R"(\{\d+\})");
        std::set<std::string> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), mark);
             it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    }
};

TEST_F(ShippedConfigTest, EveryConfigFileParses) {
    // Each JSON file under Config/ is well-formed (a broken one would only log at run time).
    const std::filesystem::path root = GetEngine().GetResources().Root();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Config")) {
        if (entry.path().extension() != ".json") continue;
        // Resources are named relative to the root and without extension, so
        // Config/Activity/ShopConfig.json is asked for as Config/Activity/ShopConfig.
        std::string path =
            std::filesystem::relative(entry.path(), root).replace_extension().string();
        EXPECT_TRUE(Resources::LoadJson(path).has_value()) << path;
        ++files;
    }
    // A lower bound, so that walking an almost empty folder cannot pass; new files need no change
    // here.
    EXPECT_GE(files, 16);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(ShippedConfigTest, TablesLoadWithTheShapesTheScreensNeed) {
    // Both albums, the activity, the shop and a full calendar (12 months, 29/30/31, 4 boxes).
    ASSERT_TRUE(ConfigCtrl::SetCollectConfig());
    ASSERT_TRUE(ConfigCtrl::SetShipCollectConfig());
    EXPECT_FALSE(ConfigCtrl::collectConfig->IdGroup.empty());
    for (const IdConfig& piece : ConfigCtrl::shipCollectConfig->IdGroup)
        EXPECT_GT(piece.Condition, 0);
    ASSERT_TRUE(ConfigCtrl::LoadCollectionActCfg());
    for (const LevelData& stage : ConfigCtrl::CollectionActCfg->TotalConfig) {
        EXPECT_GT(stage.conditionNum, 0);
        EXPECT_GT(stage.itemCount, 0);
    }
    ASSERT_TRUE(ConfigCtrl::LoadShopCfg());
    EXPECT_GT(ConfigCtrl::GetShowCfg().GetCoinCount(0), 0);

    ASSERT_TRUE(ConfigCtrl::LoadDailyLevelConfig());
    // This refers to ConfigCtrl's own table, not a copy, and is read again in the ship level
    // section below, so the calendar has to stay loaded until then.
    const DailyLevelConfig& cal = *ConfigCtrl::dailyLevelConfig;
    ASSERT_EQ(cal.MonthConfigGroup.size(), 12u);
    // Short months need 31 entries too, so day index 30 exists in all twelve.
    for (const MonthConfig& m : cal.MonthConfigGroup) EXPECT_GE(m.DayLevelIdx.size(), 31u);
    ASSERT_EQ(cal.BoxGifts.size(), 4u);
    for (const BoxGift& b : cal.BoxGifts) EXPECT_FALSE(b.Items.empty());
    for (int days : {29, 30, 31}) {
        // February 2023 has 28 days and takes the 29 entry, April 2024 has 30 days and May 2024
        // has 31, so the three dates reach the three gift lists.
        Driver().Clock().SetLocal(days == 29 ? 2023 : 2024, days == 29 ? 2 : (days == 30 ? 4 : 5),
                                  3, 12, 0, 0, 0);
        auto gift = ConfigCtrl::GetMonthGiftConfig();
        ASSERT_TRUE(gift) << days;
        ASSERT_EQ(gift->GiftLevel.size(), 4u);
        EXPECT_LE(gift->GiftLevel.back(), days);
    }

    // Level content, once shipped: every index entry names a loadable file, and every day of
    // the calendar names a ship level that exists.
    if (Resources::Exists("Config/levelconfig")) {
        ASSERT_TRUE(ConfigCtrl::LoadTotalConfig());
        for (const LevelData& level : ConfigCtrl::totalCfg->TotalConfig)
            EXPECT_TRUE(ConfigCtrl::LoadLevelCfg(
                ConfigCtrl::CurLevelFolderName(LevelConfigFolderType::Normal), level.name))
                << level.name;
    }
    if (Resources::Exists("Config/shiplevelconfig")) {
        // The count is asked for before shipTotalCfg is dereferenced, as this test makes no
        // explicit load of the ship index.
        const int count = ConfigCtrl::GetShipLevelCount();
        for (const ShipTotalConfigData::LevelData& level : ConfigCtrl::shipTotalCfg->TotalConfig)
            EXPECT_TRUE(ConfigCtrl::LoadShipLevelCfg(level.name)) << level.name;
        // Calendar entries are zero-based level indexes: with 100 levels the highest one allowed
        // is 99.
        for (const MonthConfig& m : cal.MonthConfigGroup)
            for (int idx : m.DayLevelIdx) EXPECT_LT(idx, count);
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(ShippedConfigTest, EveryLanguageHasEveryKeyTranslated) {
    // English holds every key the code names; each language holds exactly English's keys, with
    // no text equal to its key and the same placeholders.
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    // This has to be a copy: the loop below reloads LocalizationKeys for each language, and a
    // reference would end up comparing a language with itself.
    const auto english = ConfigCtrl::LocalizationKeys;
    for (const std::string& key : CustomLanguageKey::AllKeys()) {
        if (key.empty()) continue;  // EmptyString is not looked up
        EXPECT_TRUE(english.count(key)) << "ENG lacks " << key;
    }

    for (int i = 0; i < kLocalizationCount; ++i) {
        const auto type = static_cast<LocalizationType>(i);
        ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(type)) << EnumName(type);
        const auto& texts = ConfigCtrl::LocalizationKeys;
        // Equal sizes together with the key lookup below prove equal key sets. An extra key shows
        // in the size, and a missing key balanced by an extra one shows in the lookup.
        EXPECT_EQ(texts.size(), english.size()) << EnumName(type);
        for (const auto& [key, englishText] : english) {
            auto it = texts.find(key);
            if (it == texts.end()) {
                // Reports the missing key and goes on, so one run lists all of them and the end
                // iterator is not dereferenced below.
                ADD_FAILURE() << EnumName(type) << " lacks " << key;
                continue;
            }
            EXPECT_NE(it->second, key) << EnumName(type) << " " << key;
            EXPECT_FALSE(it->second.empty()) << EnumName(type) << " " << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(englishText))
                << EnumName(type) << " " << key;
        }
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

}  // namespace
