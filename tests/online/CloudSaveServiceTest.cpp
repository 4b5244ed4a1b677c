// When the cloud save downloads and uploads, against a scripted transport under the real
// GameServerApi: coalescing of bursts, the follow-up after a change in flight, the initial
// sync, signed-out play, and retries after failed uploads (back-off, explicit saves, 401).
#include "online/CloudSaveService.h"
#include "online/GoogleSdkRuntime.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace Kelto;

namespace {

struct Host : Component {};

// Answers every request after `replySeconds` of game time; uploads take the scripted replies in
// turn (success once they run out); the download answers with `cloudValue`.
class ScriptedTransport final : public INetworkClient {
public:
    struct Sent {
        std::string path;
        std::string value;  // the uploaded record
        double at;
    };
    std::vector<Sent> sent;
    std::deque<NetworkResponse> uploadReplies;
    std::string cloudValue;
    double replySeconds = 0.5;
    int inFlight = 0;
    int mostInFlight = 0;

    static NetworkResponse Ok(const nlohmann::json& data) {
        return {true, 200, nlohmann::json{{"code", 0}, {"message", ""}, {"data", data}}.dump(), ""};
    }
    static NetworkResponse Status(int status) {
        return {false, status, "{\"code\":" + std::to_string(status * 100) + "}",
                "HTTP " + std::to_string(status)};
    }
    static NetworkResponse Dropped() { return {false, 0, "", "Couldn't connect to server"}; }

    Routine Send(NetworkRequest request, ResponseCallback callback) override {
        const bool upload = request.Url.find("/gamedata/save") != std::string::npos;
        Sent s{upload ? "save" : "load", "", Time::Now()};
        if (upload) s.value = nlohmann::json::parse(request.Body).value("value", "");
        sent.push_back(s);
        if (upload) mostInFlight = std::max(mostInFlight, ++inFlight);
        NetworkResponse reply = Ok({{"value", cloudValue}, {"updated_at", ""}});
        if (upload) {
            reply = Ok({{"key", "k"}, {"updated_at", "now"}});
            if (!uploadReplies.empty()) {
                reply = uploadReplies.front();
                uploadReplies.pop_front();
            }
        }
        co_await WaitSeconds(replySeconds);
        if (upload) --inFlight;
        callback(reply);
    }
    int Uploads() const {
        int n = 0;
        for (const Sent& s : sent) n += s.path == "save";
        return n;
    }
    std::vector<double> UploadTimes() const {
        std::vector<double> t;
        for (const Sent& s : sent)
            if (s.path == "save") t.push_back(s.at);
        return t;
    }
    const std::string& LastUpload() const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->path == "save") return it->value;
        static const std::string none;
        return none;
    }
};

// The flow's part: forwards the profile's notices with what the session allows.
class TestFlow final : public IBootstrapFlow {
public:
    TestFlow(CloudSaveService& s, Component& h, JwtSession& j) : service(s), host(h), session(j) {}
    bool CanUseOnlineFeatures() const override { return session.HasValidToken(); }
    void MarkCloudSaveDirty(const std::string& reason) override {
        service.MarkDirty(host, reason, CanUseOnlineFeatures());
    }
    void SaveCloudSaveNow(const std::string& reason) override {
        service.SaveNow(host, reason, CanUseOnlineFeatures());
    }

private:
    CloudSaveService& service;
    Component& host;
    JwtSession& session;
};

class CloudSaveServiceTest : public EngineFixture {
protected:
    CloudSaveServiceTest() {
        Driver().Clock().SetUtcMillis(1'790'000'000'000LL);
        host = &GameObject::Create("Host")->AddComponent<Host>();
        auto c = std::make_shared<GoogleSdkLocalConfig>();
        c->gameServerBaseUrl = "https://cloud.test";
        c->appId = "buspier-test";
        c->appSecret = "scripted-secret";
        config = c;
        session = std::make_shared<JwtSession>();
        transport = std::make_shared<ScriptedTransport>();
        api = std::make_unique<GameServerApi>(config, transport, session);
        MakeService();
    }
    ~CloudSaveServiceTest() override { GoogleSdkRuntime::Unregister(flow.get()); }

    void MakeService() {
        if (flow) GoogleSdkRuntime::Unregister(flow.get());
        service = std::make_unique<CloudSaveService>(*api, adapter, *config);
        service->SetSessionCheck([this] { return session->HasValidToken(); });
        flow = std::make_unique<TestFlow>(*service, *host, *session);
        GoogleSdkRuntime::Register(flow.get());
    }
    void SignIn() {
        session->Token = "scripted-token";
        session->ExpiresAt = JwtSession::NowSeconds() + 7200;
    }
    bool InitialSync() {
        bool done = false;
        service->TryInitialSync(*host, [&done] { done = true; });
        return Driver().StepUntil([&] { return done; }, 5);
    }
    void Step(double seconds) { Driver().StepSeconds(seconds); }
    std::string LocalText() { return adapter.Serialize(adapter.BuildSnapshot()); }
    // Two records alike but for the moment each was taken.
    static nlohmann::json WithoutStamp(const std::string& text) {
        nlohmann::json j = nlohmann::json::parse(text);
        j.erase("saved_at");
        return j;
    }

    Host* host = nullptr;
    std::shared_ptr<const GoogleSdkLocalConfig> config;
    std::shared_ptr<JwtSession> session;
    std::shared_ptr<ScriptedTransport> transport;
    std::unique_ptr<GameServerApi> api;
    KeltoCloudSaveAdapter adapter;
    std::unique_ptr<CloudSaveService> service;
    std::unique_ptr<TestFlow> flow;
};

TEST_F(CloudSaveServiceTest, BurstOfChangesMakesOneUploadTenSecondsAfterTheFirst) {
    // Twenty setter calls within a second while signed in: one upload, 10 s after the first.
    SignIn();
    const double first = Time::Now();
    for (int i = 0; i < 20; ++i) {
        PlayerInfoCtrl::SaveLevel(i + 1);
        Step(0.05);
    }
    Step(8.5);
    EXPECT_EQ(transport->Uploads(), 0);
    Step(1.0);
    ASSERT_EQ(transport->Uploads(), 1);
    EXPECT_NEAR(transport->UploadTimes()[0] - first, 10.0, 0.1);
    EXPECT_EQ(nlohmann::json::parse(transport->LastUpload())["cur_level"], 20);
    Step(30);
    EXPECT_EQ(transport->Uploads(), 1);
    EXPECT_FALSE(service->IsDirty());
}

TEST_F(CloudSaveServiceTest, ChangesDuringAnUploadMakeExactlyOneMore) {
    // A save starts; five changes arrive while it is in flight; one follow-up carries them all,
    // and the two never overlap.
    SignIn();
    transport->replySeconds = 2.0;
    GoogleSdkRuntime::SaveCloudSaveNow("shop");
    Step(0.1);
    ASSERT_EQ(transport->Uploads(), 1);
    for (int i = 0; i < 5; ++i) {
        PlayerInfoCtrl::SaveCoinCount(1000 + i);
        Step(0.1);
    }
    Step(20);
    EXPECT_EQ(transport->Uploads(), 2);
    EXPECT_EQ(transport->mostInFlight, 1);
    EXPECT_EQ(nlohmann::json::parse(transport->LastUpload())["item_counts"]["4"], 1004);
}

TEST_F(CloudSaveServiceTest, InitialSyncMergesTheCloudCopyIntoTheProfile) {
    // The cloud copy is further on in levels and has other settings; the device has more coins.
    PlayerInfoCtrl::SaveLevel(30);
    PlayerInfoCtrl::SaveCoinCount(100);
    PlayerInfoCtrl::SetSound(true);
    // A new run that has nothing left to upload.
    Prefs::DeleteKey(CloudSaveService::PendingKey);
    MakeService();
    GameCloudSaveData cloud;
    cloud.cur_level = 45;
    cloud.item_counts = {{4, 80}};
    cloud.sound_enabled = false;
    cloud.language_type = static_cast<int>(LocalizationType::JPN);
    cloud.MarkAllPresent();
    transport->cloudValue = adapter.Serialize(cloud);
    SignIn();
    ASSERT_TRUE(InitialSync());
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 45);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 100);
    EXPECT_FALSE(PlayerInfoCtrl::GetSound());
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::JPN);
    // Writing the merge back raised no notice, so nothing goes up for it.
    EXPECT_FALSE(service->IsDirty());
    Step(15);
    EXPECT_EQ(transport->Uploads(), 0);
}

// The game is killed after changes its last upload did not carry: the next run finds the
// device's own record in the slot, keeps every later change (coins spent, a setting, the skin
// worn) instead of merging them away, and sends them. The record counts as its own whether
// the server's reply arrived or was lost after the server took it.
TEST_F(CloudSaveServiceTest, TheDevicesOwnRecordNeverUndoesLaterChanges) {
    const struct {
        const char* name;
        NetworkResponse reply;
    } cases[] = {{"delivered", ScriptedTransport::Ok({{"key", "k"}, {"updated_at", "now"}})},
                 {"reply lost", ScriptedTransport::Dropped()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        transport->sent.clear();
        MakeService();
        SignIn();
        transport->uploadReplies = {c.reply};
        PlayerInfoCtrl::SaveCoinCount(500);
        PlayerInfoCtrl::SetSound(true);
        PlayerInfoCtrl::SaveSkinState(4, SkinState::IsUnlock);  // a purchase uploads at once
        Step(2);
        ASSERT_EQ(transport->Uploads(), 1);
        transport->cloudValue = transport->LastUpload();  // the server took it either way

        PlayerInfoCtrl::SaveCoinCount(300);
        PlayerInfoCtrl::SetSound(false);
        PlayerInfoCtrl::SaveCurUseSkinIndex(4);
        MakeService();  // killed before the next upload: a new run
        ASSERT_TRUE(InitialSync());
        EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 300);
        EXPECT_FALSE(PlayerInfoCtrl::GetSound());
        EXPECT_EQ(PlayerInfoCtrl::GetCurUseSkinIndex(), 4);
        Step(2);
        ASSERT_EQ(transport->Uploads(), 2);
        EXPECT_EQ(WithoutStamp(transport->LastUpload()), WithoutStamp(LocalText()));
    }
}

TEST_F(CloudSaveServiceTest, EmptySlotUploadsTheDirtyProfileRightAfterStartUp) {
    // A change made before sign-in, an empty slot: nothing changes locally, the snapshot goes up
    // at once after the sync.
    PlayerInfoCtrl::SaveLevel(8);
    EXPECT_TRUE(service->IsDirty());
    SignIn();
    const double syncAt = Time::Now();
    ASSERT_TRUE(InitialSync());
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 8);
    Step(1.5);
    ASSERT_EQ(transport->Uploads(), 1);
    EXPECT_LT(transport->UploadTimes()[0] - syncAt, 1.0);
    EXPECT_EQ(WithoutStamp(transport->LastUpload()), WithoutStamp(LocalText()));
}

TEST_F(CloudSaveServiceTest, PausingSignedOutOnlyMarksDirtyUntilTheNextSignIn) {
    // Signed out, a pause asks for a save that cannot go; the next sign-in's sync sends it.
    PlayerInfoCtrl::SaveCoinCount(640);
    GoogleSdkRuntime::SaveCloudSaveNow("application_pause");
    Step(60);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_TRUE(service->IsDirty());
    SignIn();
    ASSERT_TRUE(InitialSync());
    Step(1.5);
    EXPECT_EQ(transport->Uploads(), 1);
    EXPECT_EQ(nlohmann::json::parse(transport->LastUpload())["item_counts"]["4"], 640);
}

TEST_F(CloudSaveServiceTest, FailedUploadsAreRetriedWithBackOffUntilOneSucceeds) {
    // Three failed uploads (a server error, a dropped connection, a server error), then success:
    // retries 10, 20 and 40 s after each failure, and the cloud ends equal to the device.
    SignIn();
    transport->uploadReplies = {ScriptedTransport::Status(503), ScriptedTransport::Dropped(),
                                ScriptedTransport::Status(500)};
    PlayerInfoCtrl::SaveLevel(3);
    GoogleSdkRuntime::SaveCloudSaveNow("finish");
    Step(200);
    const std::vector<double> t = transport->UploadTimes();
    ASSERT_EQ(t.size(), 4u);
    const double reply = transport->replySeconds;
    EXPECT_NEAR(t[1] - t[0], reply + 10, 0.2);
    EXPECT_NEAR(t[2] - t[1], reply + 20, 0.2);
    EXPECT_NEAR(t[3] - t[2], reply + 40, 0.2);
    EXPECT_EQ(WithoutStamp(transport->LastUpload()), WithoutStamp(LocalText()));
    EXPECT_FALSE(service->IsDirty());
    EXPECT_EQ(service->RetryDelay(), 0);
    EXPECT_FALSE(Prefs::HasKey(CloudSaveService::PendingKey));
    Step(600);
    EXPECT_EQ(transport->Uploads(), 4);
}

TEST_F(CloudSaveServiceTest, BackOffDoublesUpToFiveMinutes) {
    // A server that keeps failing: the waits grow 10, 20, 40, 80, 160, then stay at 300.
    SignIn();
    for (int i = 0; i < 9; ++i) transport->uploadReplies.push_back(ScriptedTransport::Status(502));
    GoogleSdkRuntime::SaveCloudSaveNow("finish");
    Step(1700);
    const std::vector<double> t = transport->UploadTimes();
    ASSERT_GE(t.size(), 8u);
    const double waits[] = {10, 20, 40, 80, 160, 300, 300};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(t[i + 1] - t[i], transport->replySeconds + waits[i], 0.3) << i;
}

TEST_F(CloudSaveServiceTest, ExplicitSaveDuringBackOffUploadsAtOnce) {
    // After a failure the retry waits; a quit in the meantime sends at once; a plain change
    // does not shorten the wait.
    SignIn();
    transport->uploadReplies = {ScriptedTransport::Status(503)};
    GoogleSdkRuntime::SaveCloudSaveNow("finish");
    Step(2);
    ASSERT_EQ(transport->Uploads(), 1);
    EXPECT_TRUE(service->HasPendingRetry());
    PlayerInfoCtrl::SaveLevel(4);  // marks dirty only
    Step(4);
    EXPECT_EQ(transport->Uploads(), 1);
    GoogleSdkRuntime::SaveCloudSaveNow("application_quit");
    Step(0.1);
    EXPECT_EQ(transport->Uploads(), 2);
    Step(60);
    EXPECT_EQ(transport->Uploads(), 2);
    EXPECT_EQ(nlohmann::json::parse(transport->LastUpload())["cur_level"], 4);
}

TEST_F(CloudSaveServiceTest, UnauthorizedStopsRetriesUntilTheNextSignIn) {
    // HTTP 401 ends the session: no retry, changes only mark dirty; the next sign-in's sync
    // uploads what was waiting.
    SignIn();
    transport->uploadReplies = {ScriptedTransport::Status(401)};
    PlayerInfoCtrl::SaveLevel(6);
    GoogleSdkRuntime::SaveCloudSaveNow("finish");
    Step(2);
    EXPECT_FALSE(session->HasValidToken());
    PlayerInfoCtrl::SaveLevel(7);
    Step(900);
    EXPECT_EQ(transport->Uploads(), 1);
    EXPECT_TRUE(service->IsDirty());
    SignIn();
    ASSERT_TRUE(InitialSync());
    Step(2);
    EXPECT_EQ(transport->Uploads(), 2);
    EXPECT_EQ(nlohmann::json::parse(transport->LastUpload())["cur_level"], 7);
}

TEST_F(CloudSaveServiceTest, UndeliveredProgressIsRememberedAcrossARestart) {
    // An upload fails and the game ends before the retry: the next run's sync still sends it.
    SignIn();
    transport->uploadReplies = {ScriptedTransport::Status(503)};
    PlayerInfoCtrl::SaveLevel(11);
    GoogleSdkRuntime::SaveCloudSaveNow("application_quit");
    Step(2);
    EXPECT_TRUE(Prefs::HasKey(CloudSaveService::PendingKey));
    MakeService();  // a new run
    EXPECT_TRUE(service->IsDirty());
    ASSERT_TRUE(InitialSync());
    Step(2);
    EXPECT_EQ(transport->Uploads(), 2);
    EXPECT_FALSE(Prefs::HasKey(CloudSaveService::PendingKey));
}

TEST_F(CloudSaveServiceTest, FailedDownloadStillCompletesAndLeavesTheProfile) {
    // The server cannot be reached at start-up: the sync reports done, nothing changes.
    PlayerInfoCtrl::SaveLevel(5);
    SignIn();
    class Down final : public INetworkClient {
    public:
        Routine Send(NetworkRequest, ResponseCallback callback) override {
            co_await WaitSeconds(0.2);
            callback(ScriptedTransport::Dropped());
        }
    };
    api = std::make_unique<GameServerApi>(config, std::make_shared<Down>(), session);
    MakeService();
    ASSERT_TRUE(InitialSync());
    EXPECT_EQ(PlayerInfoCtrl::GetSavedLevel(), 5);
}

}  // namespace
