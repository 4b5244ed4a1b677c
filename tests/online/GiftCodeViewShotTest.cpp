// Pictures of the gift-code dialog drawn by the real renderer offscreen at 768x1425 (and once at
// 1280x720), written to <build>/screenshots/: empty, while typing, after a redemption (with the
// rewards it floats) and after a refused one. Signed in to the development server over a first
// level. Skips without an OpenGL ES context or fonts, and in sanitizer builds (the GL driver's own
// allocations).
#include "online/GiftCodeView.h"
#include "online/LoginGateway.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputField.h"
#include "shell/TopLayerView.h"
#include "support/OffscreenShots.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class GiftCodeViewShotTest : public OnlineBootFixture {
protected:
    void SetUp() override {
        if (const std::string why = shots.Open(options.screenWidth, options.screenHeight);
            !why.empty())
            GTEST_SKIP() << why;
    }
    void Shot(const std::string& name) {
        shots.SetFontLanguage("en");
        ASSERT_TRUE(shots.Write(GetEngine(), name + ".png"));
    }
    static bool FloatingShown() {
        TopLayerView* top = TopLayerView::MyView();
        return top && top->floatingTextObj() && top->floatingTextObj()->ActiveSelf();
    }

    OffscreenShots shots;
};

// The same dialog in a wide desktop window.
class GiftCodeViewWideShotTest : public GiftCodeViewShotTest {
protected:
    void SetUp() override {
        driver.reset();
        options.screenWidth = 1280;
        options.screenHeight = 720;
        driver = std::make_unique<HeadlessDriver>(options);
        GiftCodeViewShotTest::SetUp();
    }
};

TEST_F(GiftCodeViewWideShotTest, DialogInAWideWindow) {
    // Offline, typed into: the card keeps its proportions and stays on screen.
    Boot({});
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }, 10));
    Pump([] { return false; }, 0.3);
    ASSERT_NE(GiftCodeView::OpenView(), nullptr);
    Driver().StepFrames(3);
    InputField::InsertText("WELCOME500");
    Driver().StepFrames(3);
    Shot("giftcode_wide");
}

TEST_F(GiftCodeViewShotTest, DialogEmptyTypingRedeemedRefused) {
    // The four moments a player sees, one redemption of a real code and its repeat.
    nlohmann::json settings = RealLegalSettings();
    settings.erase("giftCodes");
    settings["giftCodeFile"] =
        std::string(BUSPIER_SOURCE_DIR) + "/tools/devserver/dev-gift-codes.json";
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(
        Pump([] { return LoginGateway::Instance() && LoginGateway::Instance()->IsVisible(); }));
    Press("LoginGatewayView/Card/AgreementRow/AgreementToggle");
    Press("LoginGatewayView/Card/GoogleSignInButton");
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }));
    Pump([] { return false; }, 0.3);

    GiftCodeView* view = GiftCodeView::OpenView();
    ASSERT_NE(view, nullptr);
    Pump([] { return false; }, 0.2);
    Shot("giftcode_empty");

    InputField::InsertText("BOOSTERPACK");
    Pump([] { return false; }, 0.1);
    Shot("giftcode_typing");

    Press("GiftCode/OpenAnim/ClaimBtn");
    ASSERT_TRUE(Pump([&] { return !view->IsRedeeming() && FloatingShown(); }));
    Driver().StepFrames(3);
    Shot("giftcode_success");

    Pump([] { return !FloatingShown(); }, 5);
    InputField::InsertText("BOOSTERPACK");
    Press("GiftCode/OpenAnim/ClaimBtn");
    ASSERT_TRUE(Pump([&] { return !view->IsRedeeming() && FloatingShown(); }));
    Driver().StepFrames(3);
    Shot("giftcode_refused");
}

}  // namespace
