#include "shell/TextSet.h"

#include "config/ConfigCtrl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
HeadlessDriver::Options FixtureOptions() {
    HeadlessDriver::Options o;
    o.resourcesRoot = std::string(BUSPIER_TEST_FIXTURES) + "/shell/Localization";
    return o;
}

class TextSetTest : public EngineFixture {
protected:
    TextSetTest() : EngineFixture(FixtureOptions()) {}
    TextSet& Make(const std::string& name, bool active = true) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(active);
        o->AddComponent<Text>();
        return o->AddComponent<TextSet>();
    }
    static std::string Shown(TextSet& t) { return t.GetComponent<Text>()->GetText(); }
};

// A language change refreshes keyed, appended and formatted texts; literal texts stay.
TEST_F(TextSetTest, LanguageChangeRefreshesKeyedTextsOnly) {
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    TextSet& keyed = Make("Keyed");
    TextSet& appended = Make("Appended");
    TextSet& formatted = Make("Formatted");
    TextSet& literal = Make("Literal");
    keyed.SetText("title", true);
    appended.SetText("levelLower", "12");
    formatted.SetText("timeFormat1", std::vector<std::string>{"3", "45"});
    literal.SetText("title", false);
    EXPECT_EQ(Shown(keyed), "Settings");
    EXPECT_EQ(Shown(appended), "Level 12");
    EXPECT_EQ(Shown(formatted), "3h 45m");
    EXPECT_EQ(Shown(literal), "title");

    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::CHN));
    EXPECT_EQ(Shown(keyed), "设置");
    EXPECT_EQ(Shown(appended), "关卡12");
    EXPECT_EQ(Shown(formatted), "3时45分");
    EXPECT_EQ(Shown(literal), "title");
}

// A text switched from a key to a literal stops following the language.
TEST_F(TextSetTest, LiteralAfterKeyStopsRefreshing) {
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    TextSet& t = Make("T");
    t.SetText("title", true);
    t.SetText("Plain", false);
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::CHN));
    EXPECT_EQ(Shown(t), "Plain");
}

// A component destroyed before a language change is not called (and does not crash it).
TEST_F(TextSetTest, DestroyedComponentIsNotCalled) {
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    TextSet& gone = Make("Gone");
    gone.SetText("title", true);
    TextSet& stays = Make("Stays");
    stays.SetText("title", true);
    EXPECT_EQ(ConfigCtrl::LocalizationCallBackCount(), 2u);
    GameObject::Destroy(&gone.gameObject());
    Driver().StepFrame();
    EXPECT_EQ(ConfigCtrl::LocalizationCallBackCount(), 1u);
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::CHN));
    EXPECT_EQ(Shown(stays), "设置");
}

// A template text created hidden shows its key's text when first shown, in the language of
// that moment.
TEST_F(TextSetTest, HiddenTemplateTextShowsOnFirstShow) {
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG));
    GameObject* o = GameObject::Create("Hidden");
    o->SetActive(false);
    o->AddComponent<Text>();
    TextSet& t = o->AddComponent<TextSet>();
    t.StrKey = "title";
    t.UseKey = true;
    ASSERT_TRUE(ConfigCtrl::SetLocalizationKeys(LocalizationType::CHN));
    EXPECT_EQ(Shown(t), "");
    o->SetActive(true);
    EXPECT_EQ(Shown(t), "设置");
}

// The preferred width is applied at once, or when the text element turns up.
TEST_F(TextSetTest, PreferredWidth) {
    GameObject* o = GameObject::Create("Price");
    RectTransform& r = o->AddComponent<RectTransform>();
    r.SetSizeDelta({300, 40});
    TextSet& t = o->AddComponent<TextSet>();
    t.SetText("900 ", false);  // no text element yet: nothing shown
    t.SetPreferredWidth();
    EXPECT_FLOAT_EQ(r.Width(), 300);
    Text& text = o->AddComponent<Text>();
    text.SetFontSize(20);
    o->SetActive(false);
    o->SetActive(true);  // shown again: the literal is re-applied and the width follows
    EXPECT_EQ(text.GetText(), "900 ");
    EXPECT_FLOAT_EQ(r.Width(), 40);
    EXPECT_FLOAT_EQ(r.Height(), 40);
}
}  // namespace
