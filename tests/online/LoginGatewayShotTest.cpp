// Pictures of the online start-up drawn by the real renderer offscreen at 768x1425, written to
// <build>/screenshots/: the loading view mid-progress, the sign-in screen in English and in
// Arabic, the legal pop-up with the long terms scrolled, and the blocking error panel. Each is
// a real boot against the development server. Skips without an OpenGL ES context or fonts, and
// in sanitizer builds (the GL driver's own allocations).
#include "online/LoadingView.h"
#include "online/LoginGateway.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/ScrollRect.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/OffscreenShots.h"
#include "support/RawHttpServer.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class LoginGatewayShotTest : public OnlineBootFixture {
protected:
    void SetUp() override {
        if (const std::string why = shots.Open(768, 1425); !why.empty()) GTEST_SKIP() << why;
    }
    void Shot(const std::string& name, const char* language = "en") {
        shots.SetFontLanguage(language);
        ASSERT_TRUE(shots.Write(GetEngine(), name + ".png"));
    }
    static bool GatewayShown() {
        return LoginGateway::Instance() && LoginGateway::Instance()->IsVisible();
    }

    OffscreenShots shots;
};

TEST_F(LoginGatewayShotTest, LoadingViewMidProgress) {
    // A server that takes its time: the bar glides toward the legal step.
    RawHttpServer slow([](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"", true};
    });
    nlohmann::json config = {{"gameServerBaseUrl", slow.BaseUrl()},
                             {"appId", "buspier-test"},
                             {"appSecret", AppSecret()},
                             {"timeoutSeconds", 30},
                             {"googleWebClientId", "test-web-client-id.apps.example"},
                             {"editorFakeIdToken", AliceIdToken()}};
    Boot(config);
    Pump([] { return false; }, 1.0);
    LoadingView* view = LoadingView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->DisplayedProgress(), 0.08f);
    EXPECT_LE(view->DisplayedProgress(), 0.34f);
    Shot("online_loading_midprogress");
}

TEST_F(LoginGatewayShotTest, SignInScreenEnglish) {
    // The card as a fresh install sees it.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump(GatewayShown));
    Pump([] { return false; }, 0.2);
    Shot("online_signin_en");
}

TEST_F(LoginGatewayShotTest, SignInScreenArabic) {
    // The card in Arabic, right to left.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    PlayerInfoCtrl::SetLanguageType(LocalizationType::ARA);
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump(GatewayShown));
    Pump([] { return false; }, 0.2);
    Shot("online_signin_ar", "ar");
}

TEST_F(LoginGatewayShotTest, LegalPopupScrolled) {
    // The terms opened from their link and scrolled halfway down.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump(GatewayShown));
    Press("LoginGatewayView/Card/AgreementRow/TermsLink");
    ASSERT_TRUE(LoginGateway::Instance()->PopupVisible());
    Pump([] { return false; }, 0.2);
    GameObject* scroll =
        GameObject::Find("Canvas/LoginGatewayView/LegalPopupOverlay/PopupCard/ScrollView");
    ASSERT_NE(scroll, nullptr);
    ScrollRect* rect = scroll->GetComponent<ScrollRect>();
    EXPECT_GT(rect->ContentBounds().height, rect->ViewBounds().height);  // long enough to scroll
    rect->SetVerticalNormalizedPosition(0.45f);
    Pump([] { return false; }, 0.1);
    Shot("online_legal_popup_scrolled");
}

TEST_F(LoginGatewayShotTest, ErrorPanel) {
    // The legal bundle fails: the blocking panel with retry and quit.
    nlohmann::json settings = RealLegalSettings();
    settings["legal"]["failure"] = "http_error";
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(
        Pump([] { return LoadingView::Instance() && LoadingView::Instance()->ErrorShown(); }));
    Pump([] { return false; }, 0.2);
    Shot("online_error_panel");
}

}  // namespace
