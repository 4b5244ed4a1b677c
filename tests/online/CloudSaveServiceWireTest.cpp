// The cloud save in the real game, headless, against the real development server: a second
// installation signed in to the same account gets the first one's progress, and a server that
// goes away during an upload gets the device's profile once it is back.
#include "online/GoogleSdkBootstrapFlow.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "online/LoginGateway.h"
#include "online/OnlineBootSupport.h"
#include "online/PlatformNetworkClient.h"
#include "platform/core/Scene.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class CloudSaveServiceWireTest : public OnlineBootFixture {
protected:
    // Another device: its own empty data folder.
    void NewInstallation() {
        driver.reset();
        options.freshPrefs = true;
        driver = std::make_unique<HeadlessDriver>(options);
    }
    // Like Pump, with ten frames a pass: back-off waits of a minute of game time pass in a few
    // seconds even on a busy machine.
    bool PumpFast(const std::function<bool()>& condition, double realSeconds) {
        return Pump(
            [&] {
                for (int i = 0; i < 9 && !condition(); ++i) Driver().StepFrame();
                return condition();
            },
            realSeconds);
    }
    static CloudSaveService& Cloud() { return *GoogleSdkBootstrapFlow::Instance()->CloudSave(); }
    static bool Settled() {
        CloudSaveService& c = Cloud();
        return !c.IsDirty() && !c.IsUploading() && !c.HasDelayedSave() && !c.HasPendingRetry();
    }
    // The slot as the server holds it, read with the device's own session.
    std::optional<std::string> ServerCopy(const DevServerProcess& server) {
        auto config = std::make_shared<GoogleSdkLocalConfig>();
        config->gameServerBaseUrl = server.BaseUrl();
        config->appId = "buspier-test";
        config->appSecret = AppSecret();
        auto session = std::make_shared<JwtSession>(JwtSession::Load());
        GameServerApi api(config, std::make_shared<PlatformNetworkClient>(server.CertFile()),
                          session);
        std::optional<ServiceResult<CloudSaveLoadData>> r;
        api.LoadCloudData(*GoogleSdkBootstrapFlow::Instance(),
                          GoogleSdkLocalConfig::Load().GetCloudSaveKey(),
                          [&r](ServiceResult<CloudSaveLoadData> result) { r = std::move(result); });
        Pump([&] { return r.has_value(); });
        if (!r || !r->Success || !r->Data) return std::nullopt;
        return r->Data->value;
    }
    static nlohmann::json WithoutStamp(const std::string& text) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_object()) j.erase("saved_at");
        return j;
    }
    static std::string LocalText() {
        KeltoCloudSaveAdapter a;
        return a.Serialize(a.BuildSnapshot());
    }
};

TEST_F(CloudSaveServiceWireTest, SecondInstallationGetsTheFirstOnesProgress) {
    // One device wins three levels and buys a skin; a second one signed in to the same account
    // starts with that level, those coins and that skin.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignInFreshInstall(server, AliceIdToken());
    // What the finish screen and the skin shop write, in their order.
    for (int win = 0; win < 3; ++win) {
        PlayerInfoCtrl::SaveLevel(PlayerInfoCtrl::GetSavedLevel() + 1);
        PlayerInfoCtrl::SaveCoinCount(PlayerInfoCtrl::GetCoinCount() + 40);
        GoogleSdkRuntime::SaveCloudSaveNow("finish_coins");
    }
    PlayerInfoCtrl::SaveCoinCount(PlayerInfoCtrl::GetCoinCount() - 100);
    PlayerInfoCtrl::SaveSkinState(0, SkinState::IsUnlock);  // the skin page's free first skin
    PlayerInfoCtrl::SaveSkinState(3, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveCurUseSkinIndex(3);
    const int coins = PlayerInfoCtrl::GetCoinCount();
    ASSERT_GT(coins, 800);  // more than a new installation starts with
    ASSERT_TRUE(PumpFast(Settled, 120)) << server.Output();

    NewInstallation();
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 0);
    SignInFreshInstall(server, AliceIdToken());
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 3);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coins);
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(3), SkinState::IsUnlock);
    EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 3);
    EXPECT_GE(Count(server.Output(), "GET /api/v1/gamedata/load -> 200"), 2);
}

TEST_F(CloudSaveServiceWireTest, UploadCutOffByAStoppedServerIsRetriedWhenItIsBack) {
    // The server stops while an upload is on its way and comes back a minute of game time
    // later: the device keeps its progress throughout, and the server ends with its profile.
    DevServerProcess server(RealLegalSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignInFreshInstall(server, AliceIdToken());
    ASSERT_TRUE(PumpFast(Settled, 120)) << server.Output();

    PlayerInfoCtrl::SaveLevel(PlayerInfoCtrl::GetSavedLevel() + 5);
    PlayerInfoCtrl::SaveCoinCount(PlayerInfoCtrl::GetCoinCount() + 123);
    const int level = PlayerInfoCtrl::GetSavedLevel();
    const int coins = PlayerInfoCtrl::GetCoinCount();
    // The server stops answering with the upload on its way, then goes away altogether.
    server.Freeze();
    GoogleSdkRuntime::SaveCloudSaveNow("finish_coins");
    Pump([] { return false; }, 0.5);
    ASSERT_TRUE(Cloud().IsUploading());
    server.Stop();

    const double stoppedAt = Time::Now();
    bool kept = true;
    ASSERT_TRUE(PumpFast(
        [&] {
            kept &=
                PlayerInfoCtrl::GetSavedLevel() == level && PlayerInfoCtrl::GetCoinCount() == coins;
            return Time::Now() - stoppedAt >= 60 && !Cloud().IsUploading();
        },
        120));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Cloud().IsDirty());
    EXPECT_GT(Cloud().RetryDelay(), 0);
    EXPECT_GE(Logs().Count(LogLevel::Warning, "CloudSaveService: upload failed"), 1);

    ASSERT_TRUE(server.Restart()) << server.Output();
    ASSERT_TRUE(PumpFast(
        [&] {
            kept &=
                PlayerInfoCtrl::GetSavedLevel() == level && PlayerInfoCtrl::GetCoinCount() == coins;
            return Settled();
        },
        120))
        << server.Output();
    EXPECT_TRUE(kept);
    EXPECT_EQ(Cloud().RetryDelay(), 0);
    const auto copy = ServerCopy(server);
    ASSERT_TRUE(copy.has_value()) << server.Output();
    EXPECT_EQ(WithoutStamp(*copy), WithoutStamp(LocalText()));
    EXPECT_EQ(WithoutStamp(*copy)["cur_level"], level);
}

TEST_F(CloudSaveServiceWireTest, ServerErrorsOnUploadAreRetriedUntilStored) {
    // The server answers the first two uploads with HTTP 503: the start-up upload is tried
    // again 10 and 20 s later and the third attempt stores the device's profile.
    nlohmann::json settings = RealLegalSettings();
    settings["saveFailures"] = 2;
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignInFreshInstall(server, AliceIdToken());
    ASSERT_TRUE(PumpFast(Settled, 120)) << server.Output();
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/gamedata/save -> 503"), 2);
    EXPECT_EQ(Count(server.Output(), "POST /api/v1/gamedata/save -> 200"), 1);
    const auto copy = ServerCopy(server);
    ASSERT_TRUE(copy.has_value()) << server.Output();
    EXPECT_EQ(WithoutStamp(*copy), WithoutStamp(LocalText()));
}

}  // namespace
