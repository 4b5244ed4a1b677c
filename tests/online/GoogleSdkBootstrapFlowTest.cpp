// The real boot and start scenes, headless, against the real development server over HTTPS on
// loopback: consent, sign-in, silent sign-in, a changed policy, a server that is down, offline
// settings, and the flow's own edge cases. Every line logged here is checked for credentials
// by the suite's guard (NoSecretsInLogTest).
#include "online/CloudSaveSync.h"
#include "online/GoogleIdSignInBridge.h"
#include "online/GoogleSdkBootstrapFlow.h"
#include "online/LoadingView.h"
#include "online/LoginGateway.h"
#include "online/LoginLegalConsentStore.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/Scene.h"
#include "platform/host/AppLifecycle.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/TopLayerView.h"
#include "support/RawHttpServer.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

constexpr const char* kSignIn = "LoginGatewayView/Card/GoogleSignInButton";
constexpr const char* kTick = "LoginGatewayView/Card/AgreementRow/AgreementToggle";

class GoogleSdkBootstrapFlowTest : public OnlineBootFixture {
protected:
    static bool GatewayShown() {
        LoginGateway* g = LoginGateway::Instance();
        return g && g->IsVisible();
    }
    static bool InGame() {
        const std::string& s = SceneManager::ActiveSceneName();
        return s == "Game" || s == "Start";
    }
    static GoogleSdkBootstrapFlow& Flow() { return *GoogleSdkBootstrapFlow::Instance(); }
    // Fresh install to signed in, through the consent on the sign-in screen.
    void SignInFirstTime(const DevServerProcess& server) {
        Boot(GameConfigFor(server, AliceIdToken()));
        ASSERT_TRUE(Pump(GatewayShown)) << server.Output();
        Press(kTick);
        Press(kSignIn);
        ASSERT_TRUE(Pump(InGame)) << server.Output();
    }
};

TEST_F(GoogleSdkBootstrapFlowTest, FreshInstallAsksConsentThenSignsIn) {
    // Loading view first, then the sign-in screen with both documents; unticked, the press is
    // refused with a message and a shake and nothing is sent; ticked, the game enters signed in.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    Driver().StepFrame();
    LoadingView* loading = LoadingView::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_GE(loading->TargetProgress(), 0.08f);
    EXPECT_LT(loading->DisplayedProgress(), loading->TargetProgress());  // it glides from 0

    ASSERT_TRUE(Pump(GatewayShown)) << server.Output();
    EXPECT_EQ(LoadingView::Instance(), nullptr);
    LoginGateway& gateway = *LoginGateway::Instance();
    ASSERT_NE(gateway.Bundle(), nullptr);
    EXPECT_NE(LoginGatewayRules::Terms(gateway.Bundle()), nullptr);
    EXPECT_NE(LoginGatewayRules::Privacy(gateway.Bundle()), nullptr);
    EXPECT_EQ(gateway.Bundle()->policy_set_id, "2025-01");
    EXPECT_NE(GameObject::Find("Canvas/LoginGatewayView/Card/AgreementRow/TermsLink"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/LoginGatewayView/Card/AgreementRow/PrivacyLink"), nullptr);

    Press(kSignIn);
    ASSERT_NE(TopLayerView::MyView(), nullptr);
    GameObject* floating = TopLayerView::MyView()->floatingTextObj();
    EXPECT_TRUE(floating->ActiveSelf());
    EXPECT_EQ(floating->FindChild("Text")->GetComponent<::Text>()->GetText(),
              Text("googleLoginAgreementRequired"));
    EXPECT_TRUE(gateway.ShakeRunning());
    Pump([] { return false; }, 0.5);
    EXPECT_FALSE(gateway.ShakeRunning());
    EXPECT_EQ(Count(server.Output(), "/api/v1/auth/google"), 0);

    Press(kTick);
    EXPECT_EQ(Prefs::GetString(LoginLegalConsentStore::AcceptedPolicySetIdKey), "2025-01");
    Press(kSignIn);
    ASSERT_TRUE(Pump(InGame)) << server.Output() << gateway.StatusText();
    // A new player goes on to the first level.
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }));
    EXPECT_EQ(PlayerInfoCtrl::userId, "alice");
    EXPECT_TRUE(GoogleSdkRuntime::CanUseOnlineFeatures());
    // The session token is stored sealed, never as plain text.
    const std::string stored = Prefs::GetString(JwtSession::TokenKey);
    EXPECT_EQ(stored.rfind("pv1:", 0), 0u);
    EXPECT_FALSE(JwtSession::Load().Token.empty());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    EXPECT_LT(LongestFrameSeconds(), 0.5);
}

TEST_F(GoogleSdkBootstrapFlowTest, SecondLaunchSignsInSilently) {
    // Consent and session are stored: the next launch never shows the sign-in screen.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignInFirstTime(server);
    Relaunch();
    Boot(GameConfigFor(server, AliceIdToken()));
    bool sawGateway = false;
    ASSERT_TRUE(Pump([&] {
        sawGateway |= GatewayShown();
        return InGame();
    })) << server.Output();
    EXPECT_FALSE(sawGateway);
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/auth/google -> 200"), 2);
    EXPECT_EQ(PlayerInfoCtrl::userId, "alice");
}

TEST_F(GoogleSdkBootstrapFlowTest, NewPolicyVersionAsksConsentAgain) {
    // The server's terms change version: the stored consent no longer counts.
    nlohmann::json settings = RealLegalSettings("2025-01");
    TempDir data;
    settings["dataFile"] = data.File("server.db");
    {
        DevServerProcess server(settings);
        ASSERT_TRUE(server.Ready()) << server.Output();
        SignInFirstTime(server);
    }
    settings["legal"]["policyVersion"] = "2025-06";
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    Relaunch();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump(GatewayShown)) << server.Output();
    EXPECT_FALSE(LoginGateway::Instance()->AgreementAccepted());
    EXPECT_EQ(LoginGateway::Instance()->Bundle()->policy_set_id, "2025-06");
    Press(kTick);
    Press(kSignIn);
    ASSERT_TRUE(Pump(InGame)) << server.Output();
}

TEST_F(GoogleSdkBootstrapFlowTest, ServerDemandsConsentResetsItAndPrompts) {
    // Without a required checkbox the player may sign in unticked; the server refuses with
    // "terms_not_accepted", the screen prompts, and a ticked second press gets in.
    nlohmann::json settings = DevSettings();
    settings["legal"]["bundles"]["en-US"]["require_checkbox"] = false;
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    nlohmann::json config = GameConfigFor(server, AliceIdToken());
    config["requireAgreementCheckbox"] = false;
    Boot(config);
    ASSERT_TRUE(Pump(GatewayShown)) << server.Output();
    Press(kSignIn);
    LoginGateway& gateway = *LoginGateway::Instance();
    ASSERT_TRUE(Pump([&] { return gateway.StatusText() == Text("googleLoginStatusPrompt"); }))
        << gateway.StatusText();
    EXPECT_TRUE(Logs().Contains("server requires legal consent, resetting local consent state."));
    EXPECT_FALSE(gateway.IsBusy());
    EXPECT_FALSE(Prefs::HasKey(LoginLegalConsentStore::AcceptedPolicySetIdKey));
    Press(kTick);
    Press(kSignIn);
    ASSERT_TRUE(Pump(InGame)) << server.Output();
}

TEST_F(GoogleSdkBootstrapFlowTest, ServerDownBlocksUntilRetryFindsItBack) {
    // Nothing listens: the blocking error panel with retry; the server comes back on the same
    // port and retry enters the game (consent already given, so silently).
    const int port = RawHttpServer::UnusedPort();
    nlohmann::json settings = RealLegalSettings();
    settings["port"] = port;
    Prefs::SetString(LoginLegalConsentStore::AcceptedPolicySetIdKey, "2025-01");
    TempDir certs;
    nlohmann::json config = {{"gameServerBaseUrl", "https://127.0.0.1:" + std::to_string(port)},
                             {"appId", "buspier-test"},
                             {"appSecret", AppSecret()},
                             {"timeoutSeconds", 5},
                             {"googleWebClientId", "test-web-client-id.apps.example"},
                             {"editorFakeIdToken", AliceIdToken()},
                             {"trustedCertificateFile", certs.File("cert.pem")}};
    settings["certFile"] = certs.File("cert.pem");
    settings["keyFile"] = certs.File("key.pem");
    Boot(config);
    auto errorShown = [] {
        return LoadingView::Instance() && LoadingView::Instance()->ErrorShown();
    };
    ASSERT_TRUE(Pump(errorShown));
    EXPECT_EQ(Flow().BootstrapFatalMessage(), Text("googleLoginLegalFailed"));
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "legal bundle load failed"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");

    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    Press("LoadingView/ErrorPanel/RetryButton");
    EXPECT_FALSE(LoadingView::Instance()->ErrorShown());
    ASSERT_TRUE(Pump(InGame)) << server.Output();
    EXPECT_EQ(PlayerInfoCtrl::userId, "alice");
}

TEST_F(GoogleSdkBootstrapFlowTest, IncompleteSettingsPlayOffline) {
    // A base address alone is not a configuration: no error, no request, straight into the game.
    Boot({{"gameServerBaseUrl", "https://127.0.0.1:1"}, {"appId", "x"}});
    ASSERT_TRUE(Pump(InGame, 2));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    EXPECT_FALSE(Logs().Contains("GameServerApi["));
    EXPECT_EQ(LoginGateway::Instance(), nullptr);
    EXPECT_FALSE(GoogleSdkRuntime::CanUseOnlineFeatures());
    EXPECT_TRUE(GoogleSdkRuntime::IsBootstrapCompleted());
}

TEST_F(GoogleSdkBootstrapFlowTest, TwoBeginBootstrapCallsRunOneStartUp) {
    // A second call before completion queues its action; one routine, each action once; a call
    // after completion runs at once.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    Prefs::SetString(LoginLegalConsentStore::AcceptedPolicySetIdKey, "2025-01");
    Boot(GameConfigFor(server, AliceIdToken()));
    Driver().StepFrame();
    int first = 0, second = 0;
    Flow().BeginBootstrap([&] { ++first; });
    Flow().BeginBootstrap([&] { ++second; });
    EXPECT_EQ(Flow().PendingCompletions(), 3u);  // the boot's own action too
    ASSERT_TRUE(Pump(InGame)) << server.Output();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Count(server.Output(), "GET /api/v1/legal/login-bundle"), 1);
    int late = 0;
    Flow().BeginBootstrap([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(Count(server.Output(), "GET /api/v1/legal/login-bundle"), 1);
}

TEST_F(GoogleSdkBootstrapFlowTest, SignOutWhileSigningInIsRefused) {
    // While a sign-in holds the flow, sign-out answers "busy" and changes nothing; once in,
    // sign-out clears the session and starts the boot again.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    Prefs::SetString(LoginLegalConsentStore::AcceptedPolicySetIdKey, "2025-01");
    Prefs::SetInt("CurLevel", 5);  // a returning player, who stays on the start screen
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump([] {
        auto* f = GoogleSdkBootstrapFlow::Instance();
        return f && f->AuthFlowRunning();
    }));
    std::optional<std::pair<bool, std::string>> answer;
    GoogleSdkRuntime::SignOut([&](bool ok, const std::string& m) { answer = {ok, m}; });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, "Authentication is busy. Please try again.");
    ASSERT_TRUE(Pump(InGame)) << server.Output();
    EXPECT_TRUE(GoogleSdkRuntime::CanUseOnlineFeatures());

    answer.reset();
    GoogleSdkRuntime::SwitchAccount([&](bool ok, const std::string& m) { answer = {ok, m}; });
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->first);
    EXPECT_TRUE(JwtSession::Load().Token.empty());
    // The boot runs again and signs in silently.
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Boot"; }));
    ASSERT_TRUE(Pump(InGame)) << server.Output();
    EXPECT_FALSE(JwtSession::Load().Token.empty());
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/auth/google -> 200"), 2);
}

TEST_F(GoogleSdkBootstrapFlowTest, RedemptionRefusedWith401SignsInAndRepeatsOnce) {
    // A session the server no longer knows: the redemption is answered 401, the flow signs in
    // again and sends it exactly once more.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignInFirstTime(server);
    Flow().Session()->Token = "revoked-session-token";
    std::optional<ServiceResult<RedeemResponseData>> result;
    GoogleSdkRuntime::RedeemDetailed(
        "WELCOME500", [&](const ServiceResult<RedeemResponseData>& r) { result = r; });
    ASSERT_TRUE(Pump([&] { return result.has_value(); })) << server.Output();
    EXPECT_TRUE(result->Success) << result->ErrorMessage;
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/redeem -> 401"), 1);
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/redeem -> 200"), 1);
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/auth/google -> 200"), 2);

    // Empty code, and a code the server does not know: failures as values, nothing repeated.
    result.reset();
    GoogleSdkRuntime::RedeemDetailed(
        "", [&](const ServiceResult<RedeemResponseData>& r) { result = r; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorMessage, "Redeem code cannot be empty.");
    std::optional<std::pair<bool, std::string>> simple;
    GoogleSdkRuntime::Redeem("NO-SUCH-CODE", [&](bool ok, const std::string& m) {
        simple = {ok, m};
    });
    ASSERT_TRUE(Pump([&] { return simple.has_value(); }));
    EXPECT_FALSE(simple->first);
    EXPECT_EQ(simple->second, "invalid_code");
}

// A legal bundle the server cannot give: each failure blocks with the legal message and a
// retry, logged once, and frames keep running.
struct LegalFailureCase {
    const char* name;
    const char* failure;
    int64_t status;
};

class LegalFailureTest : public GoogleSdkBootstrapFlowTest,
                         public ::testing::WithParamInterface<LegalFailureCase> {};

TEST_P(LegalFailureTest, BlocksWithTheLegalMessage) {
    // The server answers the legal bundle badly on purpose.
    nlohmann::json settings = RealLegalSettings();
    settings["legal"]["failure"] = GetParam().failure;
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(
        Pump([] { return LoadingView::Instance() && LoadingView::Instance()->ErrorShown(); }));
    EXPECT_EQ(Flow().BootstrapFatalMessage(), Text("googleLoginLegalFailed"));
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "statusCode=" + std::to_string(GetParam().status)),
              1);
    EXPECT_FALSE(GatewayShown());
    EXPECT_EQ(Count(server.Output(), "/api/v1/auth/google"), 0);
    EXPECT_LT(LongestFrameSeconds(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegalFailureTest,
                         ::testing::Values(LegalFailureCase{"HttpError", "http_error", 503},
                                           LegalFailureCase{"NotJson", "not_json", 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's credential bridge answers each pending sign-in with the next scripted JSON text.
struct ScriptedAnswers {
    std::vector<std::string> answers;
    int given = 0;
    void AnswerPending() {
        auto* b = GoogleIdSignInBridge::Instance();
        if (!b || !b->HasPendingSignIn() || answers.empty()) return;
        const std::string json = answers.front();
        answers.erase(answers.begin());
        ++given;
        b->OnGoogleSignInResult(json);
    }
};

TEST_F(GoogleSdkBootstrapFlowTest, CancelledSignInStaysAndAnErrorEndsOnThePanel) {
    // Silent sign-in finds nothing, the player cancels once (the screen stays, "canceled"),
    // then the bridge fails with a message: start-up ends on the blocking error.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    ScriptedHost host;
    HostBridge::Installation installed(&host);
    ScriptedAnswers native;
    native.answers = {R"({"success":false,"noCredentialAvailable":true})",
                      R"({"success":false,"userCancelled":true})",
                      R"({"success":false,"errorMessage":"DEVELOPER_ERROR"})"};
    Prefs::SetString(LoginLegalConsentStore::AcceptedPolicySetIdKey, "2025-01");
    Boot(GameConfigFor(server, AliceIdToken()));
    ASSERT_TRUE(Pump([&] {
        native.AnswerPending();
        return GatewayShown();
    }));
    Press(kSignIn);
    LoginGateway& gateway = *LoginGateway::Instance();
    ASSERT_TRUE(Pump([&] {
        native.AnswerPending();
        return gateway.StatusText() == Text("googleLoginStatusCanceled");
    }));
    EXPECT_TRUE(GatewayShown());
    EXPECT_FALSE(gateway.IsBusy());
    Press(kSignIn);
    ASSERT_TRUE(Pump([&] {
        native.AnswerPending();
        return LoadingView::Instance() && LoadingView::Instance()->ErrorShown();
    }));
    EXPECT_FALSE(GatewayShown());
    EXPECT_EQ(Flow().BootstrapFatalMessage(), Text("googleLoginStatusFailed"));
    EXPECT_EQ(native.given, 3);
    int signIns = 0;
    for (const auto& c : host.Calls()) signIns += c.method == "signIn";
    EXPECT_EQ(signIns, 3);
    EXPECT_EQ(Count(server.Output(), "/api/v1/auth/google"), 0);
}

// A game server that answers the sign-in badly: the screen stays with "failed" for another
// press, one response line each, no frame blocked.
struct BadAuthCase {
    const char* name;
    int status;
    const char* body;
};

class BadAuthTest : public GoogleSdkBootstrapFlowTest,
                    public ::testing::WithParamInterface<BadAuthCase> {};

TEST_P(BadAuthTest, SignInScreenStaysWithFailed) {
    // The legal bundle is fine; /auth/google answers 5xx or a 200 that is not JSON.
    const BadAuthCase c = GetParam();
    const std::string bundle =
        R"({"code":0,"message":"","data":{"policy_set_id":"p1","documents":[{"document_type":"terms_of_service","raw_text":"Be kind."}]}})";
    RawHttpServer server([&](const RawHttpServer::Request& r) {
        if (r.target.rfind("/api/v1/legal/", 0) == 0)
            return RawHttpServer::Reply{RawHttpServer::Response(200, bundle), false};
        return RawHttpServer::Reply{RawHttpServer::Response(c.status, c.body, "text/plain"), false};
    });
    Prefs::SetString(LoginLegalConsentStore::AcceptedPolicySetIdKey, "p1");
    Boot({{"gameServerBaseUrl", server.BaseUrl()},
          {"appId", "buspier-test"},
          {"appSecret", AppSecret()},
          {"timeoutSeconds", 5},
          {"googleWebClientId", "test-web-client-id.apps.example"},
          {"editorFakeIdToken", AliceIdToken()}});
    ASSERT_TRUE(Pump(GatewayShown));
    Press(kSignIn);
    LoginGateway& gateway = *LoginGateway::Instance();
    ASSERT_TRUE(Pump([&] { return gateway.StatusText() == Text("googleLoginStatusFailed"); }));
    EXPECT_FALSE(gateway.IsBusy());
    EXPECT_TRUE(GatewayShown());
    EXPECT_EQ(Logs().Count(LogLevel::Info, "/auth/google success=False"), 2);  // silent, then press
    EXPECT_TRUE(JwtSession::Load().Token.empty());
    EXPECT_LT(LongestFrameSeconds(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAuthTest,
                         ::testing::Values(BadAuthCase{"ServerError", 502, "bad gateway"},
                                           BadAuthCase{"NotJson", 200, "<html>hello</html>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoogleSdkBootstrapFlowTest, AStalledServerTimesOutWithoutFreezingFrames) {
    // The server accepts and never answers: frames keep running, and the time-out ends on the
    // blocking error.
    RawHttpServer server([](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"", true};
    });
    Boot({{"gameServerBaseUrl", server.BaseUrl()},
          {"appId", "buspier-test"},
          {"appSecret", AppSecret()},
          {"timeoutSeconds", 1},
          {"googleWebClientId", "test-web-client-id.apps.example"},
          {"editorFakeIdToken", AliceIdToken()}});
    ASSERT_TRUE(
        Pump([] { return LoadingView::Instance() && LoadingView::Instance()->ErrorShown(); }));
    EXPECT_LT(LongestFrameSeconds(), 0.5);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "legal bundle load failed statusCode=0"), 1);
}

// Records what the flow asks of the cloud save.
class RecordingCloudSave : public ICloudSaveSync {
public:
    std::vector<std::string> calls;
    void MarkDirty(Component&, const std::string& reason, bool canUpload) override {
        calls.push_back("dirty " + reason + (canUpload ? " upload" : " local"));
    }
    void SaveNow(Component&, const std::string& reason, bool canUpload) override {
        calls.push_back("now " + reason + (canUpload ? " upload" : " local"));
    }
};

TEST_F(GoogleSdkBootstrapFlowTest, PauseAndQuitSaveWithWhatTheSessionAllows) {
    // Offline: pause and quit ask for a save that may not upload; resume asks nothing; the
    // profile's own notices pass through the facade.
    RecordingCloudSave cloud;
    CloudSaveSync::Installation installed(&cloud);
    Boot({});
    ASSERT_TRUE(Pump(InGame, 2));
    EXPECT_FALSE(cloud.calls.empty());  // the first run's profile seeds were announced
    cloud.calls.clear();
    AppLifecycle::NotifyPause(true);
    AppLifecycle::NotifyPause(false);
    GoogleSdkRuntime::MarkCloudSaveDirty("coins");
    AppLifecycle::NotifyQuit();
    EXPECT_EQ(cloud.calls,
              (std::vector<std::string>{"now application_pause local", "dirty coins local",
                                        "now application_quit local"}));
}

}  // namespace
