// Pictures of the main-mode screens over a real board, drawn by the real renderer offscreen
// into <build>/screenshots/: the in-game screen with its boosters, the booster purchase, the
// finish screen, the fail screen and its give-up steps, both confirmations and the skin offer,
// at 768x1425 and in a wide 1280x720 window, and in Arabic and Japanese. Skip on a machine
// without an OpenGL ES context.
#include "GameScreensFixture.h"
#include "bus/GameLogic.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/BuySkinTipView.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishView.h"
#include "screens/main/GameSceneView.h"
#include "screens/main/SettingView.h"
#include "shell/ColourAssist.h"
#include "shell/ViewManager.h"
#include "support/OffscreenShots.h"

namespace {
class ShotFixture : public GameScreensFixture {
protected:
    ShotFixture(int w, int h) : GameScreensFixture(w, h), width(w), height(h) {}
    void SetUp() override {
        GameScreensFixture::SetUp();
        if (const std::string why = shots.Open(width, height); !why.empty()) GTEST_SKIP() << why;
        PlayerInfoCtrl::SaveCoinCount(2500);
        PlayerInfoCtrl::SaveItemCount(ItemType::BusColor, 3);
    }
    void Shoot(const std::string& file) {
        Driver().StepSeconds(0.6);  // let the screens settle
        ASSERT_TRUE(shots.Write(GetEngine(), file));
    }
    void Language(LocalizationType type, const char* fontLanguage) {
        shots.SetFontLanguage(fontLanguage);
        PlayerInfoCtrl::SetLanguageType(type);
        ConfigCtrl::SetLocalizationKeys(type);
    }
    void Lose() {
        GameLogic& logic = StartLevel(kRowLevel);
        for (int piece = 0; piece < 8 && !logic.FailPending(); ++piece) SendBus(piece);
        ASSERT_TRUE(StepUntil([] { return FailView::Instance() != nullptr; }, 3));
    }
    // A level with the settings screen open over it and colour assist switched on from there.
    void SwitchAssistOnInLevel() {
        StartLevel(kBenchLevel);
        SettingView::OpenView();
        Driver().StepFrame();
        ASSERT_TRUE(Tap("Canvas/SettingView/Bg/AssistBg/ToggleBg"));
        EXPECT_TRUE(ColourAssist::IsOn());
        Driver().StepFrame();
    }
    void Win() {
        StartLevel(kPairsLevel);
        ASSERT_TRUE(PlayUntil([] { return FinishView::Instance() != nullptr; }));
    }
    int width, height;
    OffscreenShots shots;
};

class TallShotTest : public ShotFixture {
protected:
    TallShotTest() : ShotFixture(768, 1425) {}
};
class WideShotTest : public ShotFixture {
protected:
    WideShotTest() : ShotFixture(1280, 720) {}
};

// The in-game screen mid-level, then the booster purchase over it.
TEST_F(TallShotTest, InGameAndPurchase) {
    GameLogic& logic = StartLevel(kBenchLevel);
    PlayUntil([&] { return logic.GetLevelCompleteRate() > 0.3f; }, 60);
    Shoot("screens_game.png");
    GameSceneView::Instance()->OnClickPassengerColorBtn();
    Shoot("screens_item_buy.png");
}

// The finish screen, and its coins on their way.
TEST_F(TallShotTest, Finish) {
    Win();
    Shoot("screens_finish.png");
    ASSERT_TRUE(Tap("Canvas/FinishView/Continue"));
    Driver().StepSeconds(0.3);
    ASSERT_TRUE(shots.Write(GetEngine(), "screens_finish_coins.png"));
}

// The fail screen's offer, its first give-up step, the confirmation.
TEST_F(TallShotTest, FailSteps) {
    Lose();
    Shoot("screens_fail.png");
    FailView::Instance()->OnClickGiveUp();
    Shoot("screens_fail_giveup.png");
    FailView::Instance()->OnClickGiveUp();
    Shoot("screens_fail_confirm.png");
}

// The return question and the skin offer.
TEST_F(TallShotTest, ReturnAndSkinOffer) {
    StartLevel(kBenchLevel);
    GameSceneView::Instance()->OnBack();
    Shoot("screens_return_confirm.png");
    ViewManager::CloseView(GameObject::Find("Canvas/ReturnConfirmView"));
    PlayerInfoCtrl::SaveSkinState(0, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveLevel(22);
    BuySkinTipView::CheckOpen();
    Shoot("screens_skin_offer.png");
}

// Arabic and Japanese texts on the fail and finish screens.
TEST_F(TallShotTest, Languages) {
    Language(LocalizationType::ARA, "ar");
    Lose();
    Shoot("screens_fail_ara.png");
    Language(LocalizationType::JPN, "ja");
    FailView::Instance()->OnClickGiveUp();
    Shoot("screens_fail_jpn.png");
}
TEST_F(TallShotTest, FinishJapanese) {
    Language(LocalizationType::JPN, "ja");
    Win();
    Shoot("screens_finish_jpn.png");
}

// A wide window: the in-game screen and the fail screen.
TEST_F(WideShotTest, InGameAndFail) {
    StartLevel(kBenchLevel);
    Shoot("screens_game_wide.png");
    Lose();
    Shoot("screens_fail_wide.png");
}
TEST_F(WideShotTest, FinishWide) {
    Win();
    Shoot("screens_finish_wide.png");
}
// The settings screen over a level, colour assist switched on from it: the board behind wears
// the symbols at once; tall and wide windows.
TEST_F(TallShotTest, SettingsWithColourAssist) {
    SwitchAssistOnInLevel();
    Shoot("screens_settings_assist.png");
}
TEST_F(WideShotTest, SettingsWithColourAssist) {
    SwitchAssistOnInLevel();
    Shoot("screens_settings_assist_wide.png");
}

}  // namespace
