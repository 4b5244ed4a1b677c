/*
 * Boots the real start-up scene against a test server, using a settings file written by the test.
 * The engine reads its resources from an overlay folder that links the shipped ones and holds its
 * own copy of that file, so Boot must write it before it loads the scene. Pump then steps frames
 * in real time until a condition holds, because the server answers from another process at its own
 * pace.
 */
#include "online/OnlineBootSupport.h"

#include "online/LoginGateway.h"
#include "platform/core/Scene.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace OnlineTest {

ResourceOverlay::ResourceOverlay() {
    // Config is left out of the first call and linked entry by entry in the second, without the
    // settings file. Writing that file therefore creates a new one here and cannot reach the
    // shipped one through a link.
    root.LinkShipped("", {"Config"});
    root.LinkShipped("Config", {"GoogleSdkLocalConfig.json"});
    WriteOnlineConfig(nlohmann::json::object());
}

void ResourceOverlay::WriteOnlineConfig(const nlohmann::json& config) const {
    // The temporary stream closes at the end of the statement, so the file is complete on return;
    // a second call replaces the content.
    std::ofstream(root.Path() + "/Config/GoogleSdkLocalConfig.json") << config.dump(2);
}

nlohmann::json GameConfigFor(const DevServerProcess& server, const std::string& idToken) {
    return {{"gameServerBaseUrl", server.BaseUrl()},
            {"appId", "buspier-test"},
            {"appSecret", AppSecret()},
            {"timeoutSeconds", 10},
            {"googleWebClientId", "test-web-client-id.apps.example"},
            {"editorFakeIdToken", idToken},
            {"editorFakeDisplayName", "Alice"},
            {"trustedCertificateFile", server.CertFile()}};
}

nlohmann::json RealLegalSettings(const std::string& policyVersion) {
    nlohmann::json s = DevSettings();
    // Replaces the whole legal entry, so nothing DevSettings put there remains.
    s["legal"] = {{"policyVersion", policyVersion},
                  {"defaultLocale", "en-US"},
                  {"directory", std::string(BUSPIER_SOURCE_DIR) + "/tools/devserver/legal"}};
    return s;
}

namespace {
HeadlessDriver::Options OverlayOptions(const ResourceOverlay& overlay) {
    HeadlessDriver::Options o;
    o.resourcesRoot = overlay.Root();
    return o;
}
}  // namespace

// The engine base takes its resource root from the overlay, which must be built before that base.
OnlineBootFixture::OnlineBootFixture() : EngineFixture(OverlayOptions(overlay)) {}

void OnlineBootFixture::Boot(const nlohmann::json& onlineConfig) {
    overlay.WriteOnlineConfig(onlineConfig);
    using namespace std::chrono;
    Driver().Clock().SetUtcMillis(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    ASSERT_TRUE(Driver().LoadScene("Boot"));
}

void OnlineBootFixture::SignInFreshInstall(const DevServerProcess& server,
                                           const std::string& idToken) {
    Boot(GameConfigFor(server, idToken));
    ASSERT_TRUE(Pump([] {
        Kelto::LoginGateway* g = Kelto::LoginGateway::Instance();
        return g && g->IsVisible();
    })) << server.Output();
    // The press flips the checkbox, so it has to start unticked, as on a fresh install.
    Press("LoginGatewayView/Card/AgreementRow/AgreementToggle");
    Press("LoginGatewayView/Card/GoogleSignInButton");
    // A new player goes on to the first level, a returning one to the start screen.
    ASSERT_TRUE(Pump([] {
        const std::string& s = SceneManager::ActiveSceneName();
        return s == "Game" || s == "Start";
    })) << server.Output();
}

// The condition is tested before the deadline, so one that already holds returns true without a
// frame. One that is always false simply runs the engine for the given time: 0.2 gives 200 ms of
// frames, then false.
bool OnlineBootFixture::Pump(const std::function<bool()>& condition, double realSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(static_cast<long>(realSeconds * 1000));
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        const auto start = steady_clock::now();
        Driver().StepFrame();
        longestFrame =
            std::max(longestFrame, duration<double>(steady_clock::now() - start).count());
        // Keeps the engine clock level with the wall clock that the server process runs on.
        Driver().Clock().SetUtcMillis(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

// A failed assertion leaves only this helper; the calling test carries on.
void OnlineBootFixture::Press(const std::string& path) {
    GameObject* o = GameObject::Find("Canvas/" + path);
    ASSERT_NE(o, nullptr) << path;
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
}

std::string OnlineBootFixture::Text(const std::string& key) {
    return ConfigCtrl::GetStringByKey(key);
}

int OnlineBootFixture::Count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    // Counts matches that do not overlap: "aa" occurs twice in "aaaa". The needle must not be
    // empty, or the search would never move on.
    for (size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size()))
        ++n;
    return n;
}

}  // namespace OnlineTest
