// Pictures of the start scene's screens, drawn by the real renderer offscreen into
// <build>/screenshots/: the start screen's main, shop and skin pages, the weekly activity, the
// settings, language, tips, rating and reward dialogs and the booster fly-in, at 768x1425; the
// main page in Arabic and Japanese and in a wide 1280x720 window. Skip on a machine without an
// OpenGL ES context.
#include "StartScreenFixture.h"
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/CollectionActView.h"
#include "screens/main/LanguageView.h"
#include "screens/main/RewardView.h"
#include "screens/main/ScoreView.h"
#include "screens/main/SettingView.h"
#include "screens/main/TipsView.h"
#include "shell/ViewManager.h"
#include "support/OffscreenShots.h"

namespace {

class StartShotFixture : public StartScreenFixture {
protected:
    StartShotFixture(int w, int h) : StartScreenFixture(w, h), width(w), height(h) {}
    void SetUp() override {
        if (const std::string why = shots.Open(width, height); !why.empty()) GTEST_SKIP() << why;
    }
    void Shoot(const std::string& file) {
        Driver().StepSeconds(0.8);  // let fly-ins and fades settle
        ASSERT_TRUE(shots.Write(GetEngine(), file));
    }
    void Language(LocalizationType type, const char* fontLanguage) {
        shots.SetFontLanguage(fontLanguage);
        PlayerInfoCtrl::SetLanguageType(type);
        ConfigCtrl::SetLocalizationKeys(type);
    }
    void CloseTop(const char* path) {
        if (GameObject* view = GameObject::Find(path)) ViewManager::CloseView(view);
        Driver().StepFrames(2);
    }
    int width, height;
    OffscreenShots shots;
};

class StartTallShotTest : public StartShotFixture {
protected:
    StartTallShotTest() : StartShotFixture(768, 1425) {}
};
class StartWideShotTest : public StartShotFixture {
protected:
    StartWideShotTest() : StartShotFixture(1280, 720) {}
};

// The three pages of the start screen, reached through its bottom buttons.
TEST_F(StartTallShotTest, Pages) {
    ASSERT_NE(OpenStart(12, 4200), nullptr);
    Shoot("start_main.png");
    ASSERT_TRUE(Tap("Bottom/BottomBtns/LeftToggle"));
    Shoot("start_shop.png");
    ASSERT_TRUE(Tap("Bottom/BottomBtns/RightToggle"));
    Shoot("start_skins.png");
}

// The dialogs that open over the start screen.
TEST_F(StartTallShotTest, Dialogs) {
    ASSERT_NE(OpenStart(12, 4200), nullptr);
    CollectionActView::OpenView();
    Shoot("start_activity.png");
    CloseTop("Canvas/CollectionActView");
    SettingView::OpenView();
    Shoot("start_settings.png");
    LanguageView::OpenView();
    Shoot("start_language.png");
    CloseTop("Canvas/LanguageView");
    CloseTop("Canvas/SettingView");
    TipsView::OpenView();
    Shoot("start_tips.png");
    CloseTop("Canvas/TipsView");
    ScoreView::OpenView();
    Shoot("start_score.png");
    CloseTop("Canvas/ScoreView");
    RewardView::OpenView({{0, 2}, {4, 300}});
    Shoot("start_reward.png");
    // Claiming hands the rewards to the fly-in overlay; caught mid-flight.
    ASSERT_TRUE(TapUi(Driver(), "Canvas/RewardView/GetBtn"));
    Driver().StepSeconds(0.6);
    ASSERT_TRUE(shots.Write(GetEngine(), "start_get_item.png"));
}

TEST_F(StartTallShotTest, Languages) {
    Language(LocalizationType::ARA, "ar");
    ASSERT_NE(OpenStart(12, 4200), nullptr);
    Shoot("start_main_ara.png");
    Language(LocalizationType::JPN, "ja");
    SettingView::OpenView();
    Shoot("start_settings_jpn.png");
}

TEST_F(StartWideShotTest, MainAndShop) {
    ASSERT_NE(OpenStart(12, 4200), nullptr);
    Shoot("start_main_wide.png");
    ASSERT_TRUE(Tap("Bottom/BottomBtns/LeftToggle"));
    Shoot("start_shop_wide.png");
}

}  // namespace
