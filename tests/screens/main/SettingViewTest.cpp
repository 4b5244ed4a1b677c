#include "screens/main/SettingView.h"

#include "config/ConfigCtrl.h"
#include "online/GiftCodeView.h"
#include "online/GoogleSdkRuntime.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageView.h"
#include "shell/AudioManager.h"
#include "shell/BackKey.h"
#include "shell/UIImageSpriteSet.h"
#include "shell/ViewManager.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
constexpr const char* kView = "Canvas/SettingView";

class SettingViewTest : public EngineFixture {
protected:
    SettingViewTest() {
        auto b = std::make_unique<NullAudioBackend>();
        AudioBackend::Install(std::move(b));
    }
    ~SettingViewTest() override { AudioBackend::Install(nullptr); }
    void SetUp() override { MakeCanvas(); }
    static void MakeCanvas() { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
    std::string SwitchShown(const std::string& row) {
        GameObject* o = GameObject::Find(std::string(kView) + "/Bg/" + row + "/ToggleBg");
        return o ? o->GetComponent<UIImageSpriteSet>()->SpriteName() : "<missing>";
    }
    static std::string TextOf(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o ? o->GetComponent<Text>()->GetText() : "<missing>";
    }
    // Also finds hidden parts.
    static GameObject* Child(const std::string& path) {
        GameObject* o = SettingView::Instance()->gameObject().FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o : GameObject::Create("missing");
    }
    void Open() {
        SettingView::OpenView();
        Driver().StepFrame();
        ASSERT_NE(SettingView::Instance(), nullptr);
    }
};

struct SwitchCase {
    const char* row;
    std::function<bool()> stored;
};

// Each switch shows the profile's value, flips and saves it, and the saved value survives a
// restart of the game.
TEST_F(SettingViewTest, EachSwitchSavesItsSettingAndSurvivesARestart) {
    const SwitchCase cases[] = {
        {"SoundBg", &PlayerInfoCtrl::GetSound},
        {"BgmBg", &PlayerInfoCtrl::GetBgm},
        {"VibrationBg", &PlayerInfoCtrl::GetVibration},
        {"AssistBg", &PlayerInfoCtrl::GetColourAssist},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.row);
        Open();
        const bool before = c.stored();
        EXPECT_EQ(SwitchShown(c.row), before ? "switchOn" : "switchOff");
        ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/" + c.row + "/ToggleBg"));
        EXPECT_EQ(c.stored(), !before);
        EXPECT_EQ(SwitchShown(c.row), !before ? "switchOn" : "switchOff");

        Relaunch();
        MakeCanvas();
        EXPECT_EQ(c.stored(), !before);
        Open();
        EXPECT_EQ(SwitchShown(c.row), !before ? "switchOn" : "switchOff");
        SettingView::CloseView();
        Driver().StepFrame();
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// Music stops the moment it is switched off and starts again when switched on; sound off
// silences the click of the switch itself.
TEST_F(SettingViewTest, MusicSwitchStopsAndStartsTheMusicAtOnce) {
    GameObject* music = GameObject::Create("AudioSource");
    GameObject::DontDestroyOnLoad(music);
    AudioManager::SetBgmAudioSource(music);
    PlayerInfoCtrl::SetBgm(true);
    AudioManager::PlayBgm();
    AudioSource* player = AudioManager::bgmAudioSource();
    ASSERT_TRUE(player && player->IsPlaying());
    Open();
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/BgmBg/ToggleBg"));
    EXPECT_FALSE(PlayerInfoCtrl::GetBgm());
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/BgmBg/ToggleBg"));
    EXPECT_TRUE(PlayerInfoCtrl::GetBgm());
    EXPECT_TRUE(player->IsPlaying());
}

// Outside a level the screen offers the gift code and the version, not the way back; the
// version follows the language.
TEST_F(SettingViewTest, OutsideALevelShowsVersionAndNoReturn) {
    Open();
    EXPECT_FALSE(Child("Bg/BtnReturn")->ActiveSelf());
    EXPECT_TRUE(Child("Bg/Btns")->ActiveSelf());
    EXPECT_TRUE(Child("Bg/Btns/GiftCodeBtn")->ActiveSelf());
    const std::string version = TextOf(std::string(kView) + "/Bg/Btns/VersionCode");
    EXPECT_EQ(version, ConfigCtrl::GetStringByKey("version") + "1.0.0");
    ConfigCtrl::SetLocalizationKeys(LocalizationType::JPN);
    EXPECT_EQ(TextOf(std::string(kView) + "/Bg/Btns/VersionCode"),
              ConfigCtrl::GetStringByKey("version") + "1.0.0");
    EXPECT_NE(TextOf(std::string(kView) + "/Bg/Btns/VersionCode"), version);
}

// The gift-code button opens the gift-code dialog over the settings.
TEST_F(SettingViewTest, TheGiftCodeButtonOpensTheGiftCodeDialog) {
    Open();
    ASSERT_EQ(Kelto::GiftCodeView::Instance(), nullptr);
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/Btns/GiftCodeBtn"));
    ASSERT_NE(Kelto::GiftCodeView::Instance(), nullptr);
    EXPECT_NE(SettingView::Instance(), nullptr);
}

// During a level the way back is offered; it leaves the level without a result for the start
// screen.
TEST_F(SettingViewTest, DuringALevelReturnGoesToTheStartScene) {
    PlayerInfoCtrl::SaveLevel(3);
    ASSERT_TRUE(Driver().LoadScene("Game"));
    Open();
    EXPECT_TRUE(Child("Bg/BtnReturn")->ActiveSelf());
    EXPECT_FALSE(Child("Bg/Btns")->ActiveSelf());
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/BtnReturn"));
    Driver().StepFrames(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    EXPECT_EQ(PlayerInfoCtrl::curLevel(), 3);
    EXPECT_FALSE(PlayerInfoCtrl::NeedOpenDaily);
}

class SignedIn final : public Kelto::IBootstrapFlow {
public:
    bool CanUseOnlineFeatures() const override { return true; }
    void SwitchAccount(std::function<void(bool, const std::string&)> done) override {
        ++switches;
        done(false, "Authentication is busy. Please try again.");
    }
    int switches = 0;
};

// The account button is there only for a signed-in player; a refused switch says why.
TEST_F(SettingViewTest, SwitchAccountOnlyWhileSignedIn) {
    Open();
    EXPECT_FALSE(Child("Bg/Btns/SwitchAccountBtn")->ActiveSelf());
    SettingView::CloseView();
    Driver().StepFrame();

    SignedIn flow;
    Kelto::GoogleSdkRuntime::Register(&flow);
    Open();
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/Btns/SwitchAccountBtn"));
    EXPECT_EQ(flow.switches, 1);
    EXPECT_EQ(TextOf("Canvas/TopLayerView/FloatingBg/Text"),
              "Authentication is busy. Please try again.");
    Kelto::GoogleSdkRuntime::Unregister(&flow);
}

// The close button closes the screen and the view stack's layer is given back.
TEST_F(SettingViewTest, CloseGivesTheLayerBack) {
    Open();
    EXPECT_EQ(GameObject::Find(kView)->GetComponent<Canvas>()->sortingOrder, 10);
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/CloseBtn"));
    Driver().StepFrame();
    EXPECT_EQ(GameObject::Find(kView), nullptr);
    EXPECT_EQ(SettingView::Instance(), nullptr);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 0);
}

// A template that lacks its parts names each missing part once and the screen still opens.
TEST_F(SettingViewTest, MissingPartsWarnOnceEachAndNothingBreaks) {
    GameObject* view = GameObject::Create("SettingView", GameObject::Find("Canvas"));
    view->AddComponent<Canvas>();
    auto& settings = view->AddComponent<SettingView>();
    Driver().StepFrame();
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 8);
    settings.OnClickSound();
    settings.OnClickBgm();
    settings.OnClickVibration();
    settings.OnClickColourAssist();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// The dialog stays whole and tappable when the window turns wide or tall.
TEST_F(SettingViewTest, LayoutHoldsWhenTheWindowIsResized) {
    Open();
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(600, 1600), glm::ivec2(768, 1425)}) {
        SCOPED_TRACE(size.x);
        GetEngine().GetInput().screenWidth = size.x;
        GetEngine().GetInput().screenHeight = size.y;
        Driver().StepFrames(2);
        const auto corners =
            RectTransform::Of(*GameObject::Find(std::string(kView) + "/Bg"))->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_GE(corners[0].y, 0.0f);
        EXPECT_LE(corners[2].x, static_cast<float>(size.x));
        EXPECT_LE(corners[2].y, static_cast<float>(size.y));
        const bool before = PlayerInfoCtrl::GetSound();
        ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/SoundBg/ToggleBg"));
        EXPECT_EQ(PlayerInfoCtrl::GetSound(), !before);
    }
}
// The back key closes the language screen first, then the settings below it, then nothing.
TEST_F(SettingViewTest, BackKeyClosesTheTopDialogOnly) {
    Open();
    ASSERT_TRUE(TapUi(Driver(), std::string(kView) + "/Bg/LanguageBtn"));
    Driver().StepFrame();
    ASSERT_NE(LanguageView::Instance(), nullptr);
    EXPECT_TRUE(BackKey::Press());
    Driver().StepFrame();
    EXPECT_EQ(LanguageView::Instance(), nullptr);
    EXPECT_NE(SettingView::Instance(), nullptr);
    EXPECT_TRUE(BackKey::Press());
    Driver().StepFrame();
    EXPECT_EQ(SettingView::Instance(), nullptr);
    EXPECT_FALSE(BackKey::Press());
}
}  // namespace
