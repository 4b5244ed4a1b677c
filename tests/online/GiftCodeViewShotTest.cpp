// Pictures of the gift-code dialog drawn by the real renderer offscreen at 768x1425 (and once at
// 1280x720), written to <build>/screenshots/: empty, while typing, after a redemption (with the
// rewards it floats) and after a refused one. Signed in to the development server over a first
// level. Skips without an OpenGL ES context or fonts, and in sanitizer builds (the GL driver's own
// allocations).
#include "online/GiftCodeView.h"
#include "online/LoginGateway.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/Scene.h"
#include "platform/render/gles/GlUiRenderer.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "platform/ui/InputField.h"
#include "shell/TopLayerView.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class GiftCodeViewShotTest : public OnlineBootFixture {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "not drawn in sanitizer builds";
#endif
        if (!gl.Open(options.screenWidth, options.screenHeight))
            GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
        if (!text.Init()) GTEST_SKIP() << "no fonts";
        TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
        ASSERT_TRUE(ui.Init());
        renderer.SetOverlay(&ui);
    }
    void TearDown() override {
        OnlineBootFixture::TearDown();
        TextMeasurer::Reset();
    }
    void Shot(const std::string& name) {
        text.SetLanguage("en");
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
        const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(gl.WritePng(dir + "/" + name + ".png"));
    }
    static bool FloatingShown() {
        TopLayerView* top = TopLayerView::MyView();
        return top && top->floatingTextObj() && top->floatingTextObj()->ActiveSelf();
    }

    OffscreenGlContext gl;
    GlesRenderer renderer;
    TextService text;
    GlUiRenderer ui{renderer.Textures(), &text};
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
