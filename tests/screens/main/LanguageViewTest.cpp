/*
 * Drives the language screen through the engine fixture and checks what ends up in the scene: row
 * texts, toggles, titles and which screens are still open. The tests start from a bare Canvas,
 * open screens through their static OpenView and step a frame before they look for objects or tap.
 * Rows are found by path, and a row's number doubles as the integer value of its LocalizationType,
 * which is what ties a tap to the stored setting.
 */
#include "screens/main/LanguageView.h"

#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageViewItem.h"
#include "screens/main/SettingView.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
// Only a prefix: the row number is appended to it, so row 7 is found at ".../Content/Item7".
constexpr const char* kRows = "Canvas/LanguageView/Grid/ViewPort/Content/Item";

class LanguageViewTest : public EngineFixture {
protected:
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
    // An object that is not found gives "<missing>", so a wrong path fails the comparison instead
    // of dereferencing null.
    static std::string TextOf(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o ? o->GetComponent<Text>()->GetText() : "<missing>";
    }
    static GameObject* Row(int i) { return GameObject::Find(kRows + std::to_string(i)); }
};

// Every language has its row, named in its own script, and the stored language's row is on.
TEST_F(LanguageViewTest, ElevenRowsInTheirOwnScriptWithTheCurrentOneOn) {
    PlayerInfoCtrl::SetLanguageType(LocalizationType::FRA);
    ConfigCtrl::SetLocalizationKeys(LocalizationType::FRA);
    LanguageView::OpenView();
    Driver().StepFrame();
    ASSERT_NE(LanguageView::Instance(), nullptr);
    ASSERT_EQ(LanguageView::Instance()->Items().size(), 11u);
    for (int i = 0; i < kLocalizationCount; ++i) {
        SCOPED_TRACE(i);
        GameObject* row = Row(i);
        ASSERT_NE(row, nullptr);
        const std::string& name = CustomLanguageKey::LanguageTypeName[static_cast<size_t>(i)];
        // Both labels hold the name whatever the state of the row. Only which of the two is active
        // differs, as checked below.
        EXPECT_EQ(row->FindChild("TextNor")->GetComponent<Text>()->GetText(), name);
        EXPECT_EQ(row->FindChild("TextSel")->GetComponent<Text>()->GetText(), name);
        const bool current = i == static_cast<int>(LocalizationType::FRA);
        EXPECT_EQ(row->GetComponent<Toggle>()->IsOn(), current);
        EXPECT_EQ(row->FindChild("TextSel")->ActiveSelf(), current);
        EXPECT_EQ(row->FindChild("TextNor")->ActiveSelf(), !current);
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// Choosing a language stores it and re-texts every open screen at once, the settings screen
// below included, and its title too; the previous row goes off.
TEST_F(LanguageViewTest, ChoosingALanguageReTextsEveryOpenScreen) {
    SettingView::OpenView();
    Driver().StepFrame();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/SettingView/Bg/LanguageBtn"));
    Driver().StepFrame();
    ASSERT_NE(LanguageView::Instance(), nullptr);
    EXPECT_EQ(TextOf("Canvas/SettingView/Bg/Title"), "Settings");

    const struct {
        int row;
        const char* settingsTitle;
        // The screen starts in English, so going 2, 7, 0 makes each tap a real change. Ending on 0
        // also sets up the repeated tap after the loop.
        const char* languageTitle;
    } cases[] = {{2, "設定", "言語"}, {7, "الإعدادات", "اللغة"}, {0, "Settings", "Language"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(TapUi(Driver(), std::string(kRows) + std::to_string(c.row)));
        EXPECT_EQ(static_cast<int>(PlayerInfoCtrl::GetLanguageType()), c.row);
        EXPECT_EQ(TextOf("Canvas/SettingView/Bg/Title"), c.settingsTitle);
        // The expected label comes from the strings loaded now, so this shows that screen and
        // strings agree; the literal titles show that the strings really changed.
        EXPECT_EQ(TextOf("Canvas/SettingView/Bg/SoundBg/Label"),
                  ConfigCtrl::GetStringByKey("settingSound"));
        EXPECT_EQ(TextOf("Canvas/LanguageView/Bg/Title"), c.languageTitle);
        int on = 0;
        // Each IsOn adds 0 or 1. A sum of 1 rules out both a previous row left on and no row on at
        // all.
        for (int i = 0; i < kLocalizationCount; ++i) on += Row(i)->GetComponent<Toggle>()->IsOn();
        EXPECT_EQ(on, 1);
    }
    // Tapping the chosen row again keeps it (one language is always chosen).
    ASSERT_TRUE(TapUi(Driver(), std::string(kRows) + "0"));
    EXPECT_TRUE(Row(0)->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// The close button goes back to the settings screen, which stays open.
TEST_F(LanguageViewTest, CloseLeavesTheSettingsOpen) {
    SettingView::OpenView();
    Driver().StepFrame();
    LanguageView::OpenView();
    Driver().StepFrame();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/LanguageView/Bg/CloseBtn"));
    Driver().StepFrame();
    EXPECT_EQ(LanguageView::Instance(), nullptr);
    EXPECT_NE(SettingView::Instance(), nullptr);
}
}  // namespace
