/*
 * Boots the game through the test driver and checks the state start-up leaves behind: stored
 * values, persistent objects and the active scene. What a test stores or installs before calling
 * Boot decides the route, from a fresh install going on to Game to a returning player staying in
 * Start. Two recording doubles, one for the start-up services and one for the adapter, write into
 * a vector owned by the test, so the order of calls can be compared afterwards.
 */
#include "bridge/AdsPlayManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ProfileStore.h"
#include "shell/DialogOpenManager.h"
#include "shell/GameStart.h"
#include "shell/KeltoProjectStartupAdapter.h"
#include "shell/StartupServices.h"
#include "shell/ViewManager.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using Kelto::KeltoProjectStartupAdapter;

// Stands in for the loading view and the online flow, and remembers what start-up asked.
class RecordingServices : public IStartupServices {
public:
    // Not owned: the test's vector must outlive this object.
    std::vector<std::string>* calls;
    // Filled only when holdBootstrap is set; calling it while still empty throws
    // std::bad_function_call.
    std::function<void()> pendingCompletion;
    bool holdBootstrap = false;

    explicit RecordingServices(std::vector<std::string>* c) : calls(c) {}
    bool OpenLoadingView() override {
        calls->push_back("open");
        return true;
    }
    void SetLoadingProgress(float p) override { calls->push_back("progress " + std::to_string(p)); }
    void SetLoadingStatus(const std::string& t) override { calls->push_back("status " + t); }
    void CloseLoadingView() override { calls->push_back("close"); }
    // Without the hold, `done` runs inside this call, so completion is handled before
    // BeginBootstrap returns. With it, start-up stays suspended until the test invokes the stored
    // callback.
    void BeginBootstrap(std::function<void()> done) override {
        calls->push_back("bootstrap");
        if (holdBootstrap)
            pendingCompletion = done;
        else
            done();
    }
    std::string StoredSessionUserId() override { return "user-42"; }
};

class StartupFlowTest : public EngineFixture {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, and it needs a void return
    // type.
    void Boot() {
        ASSERT_TRUE(Driver().LoadScene("Boot"));
        Driver().StepFrames(3);
    }
    // Looks at root objects of the persistent scene only, so a child or an object in the active
    // scene is not counted. Each comparison adds 0 or 1.
    static int CountNamed(const char* name) {
        int n = 0;
        for (GameObject* o : Engine::Current().PersistentScene().RootObjects())
            n += o->Name() == name;
        return n;
    }
};

TEST_F(StartupFlowTest, AFreshInstallGoesStraightIntoTheFirstLevel) {
    // No profile: 800 coins, English, the persistent carriers, then Start, then Game.
    Boot();
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 800);
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::ENG);
    EXPECT_TRUE(PlayerInfoCtrl::HasLanguageType());
    for (const char* name :
         {"AdsPlayManager", "AudioSource", "PlayerInfo", "ViewManager", "dialogOpenManager"}) {
        EXPECT_EQ(CountNamed(name), 1) << name;
    }
    EXPECT_NE(DialogOpenManager::instance(), nullptr);
    ASSERT_NE(Zintra::AdsPlayManager::Instance(), nullptr);
    EXPECT_EQ(Zintra::AdsPlayManager::Instance()->gameObject().Name(), "AdsPlayManager");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(StartupFlowTest, AReturningPlayerSeesTheStartScreen) {
    // Stored level 5 and 120 coins: the seeds leave them alone and the game stays in Start.
    Prefs::SetInt("CurLevel", 5);
    // GetCoinCount reads this key, so 120 must come back unchanged after Boot.
    Prefs::SetInt("ItemCount4", 120);
    Prefs::SetInt("ClientLanguageType", static_cast<int>(LocalizationType::DEU));
    Boot();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 120);
    EXPECT_EQ(PlayerInfoCtrl::GetLanguageType(), LocalizationType::DEU);
    // Extra frames would expose a late switch away from Start.
    Driver().StepFrames(5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
}

TEST_F(StartupFlowTest, TheLoadingViewAndOnlineFlowAreDrivenInOrder) {
    // Loading view at 8 % with its status text, then the flow; its completion enters the game.
    std::vector<std::string> calls;
    RecordingServices services(&calls);
    services.holdBootstrap = true;
    // Must be in place before Boot. Being declared after `services`, it is destroyed first, while
    // the object it points to still exists.
    StartupServices::Installation installed(&services);
    Prefs::SetInt("CurLevel", 2);
    Boot();
    // Stops the test here if calls are missing, since the lines below index up to 3.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "open");
    // Both sides format the float with std::to_string, giving "progress 0.080000".
    EXPECT_EQ(calls[1], "progress " + std::to_string(0.08f));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(calls[2].rfind("status ", 0), 0u);
    EXPECT_NE(calls[2], "status loadingStatusInitializing");  // a real text, not the key
    EXPECT_EQ(calls[3], "bootstrap");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");  // still waiting for the flow

    // Plays the part of the online flow finishing; the frames after it let the scene change take
    // effect.
    services.pendingCompletion();
    Driver().StepFrames(2);
    EXPECT_EQ(calls.back(), "close");
    // The id comes from the double's StoredSessionUserId.
    EXPECT_EQ(PlayerInfoCtrl::userId, "user-42");
    EXPECT_TRUE(ProfileStore::Has(ProfileKeyId::GameRegistTime));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
}

TEST_F(StartupFlowTest, InitializingTwiceCreatesNothingTwice) {
    // The adapter's flag and the persistent handles each guard against a second run.
    KeltoProjectStartupAdapter adapter;
    adapter.InitializeProjectRuntime();
    EXPECT_TRUE(adapter.RuntimeInitialized());
    // Overwrites the count left by the first run, so the check below can tell 5 from the 800 of a
    // fresh profile.
    Prefs::SetInt("ItemCount4", 5);
    adapter.InitializeProjectRuntime();
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), 5);  // no second seeding

    KeltoProjectStartupAdapter second;
    second.InitializeProjectRuntime();
    for (const char* name :
         {"AdsPlayManager", "AudioSource", "PlayerInfo", "ViewManager", "dialogOpenManager"}) {
        EXPECT_EQ(CountNamed(name), 1) << name;
    }
}

class CountingAdapter : public Kelto::IProjectStartupAdapter {
public:
    std::vector<std::string>* calls;
    explicit CountingAdapter(std::vector<std::string>* c) : calls(c) {}
    void InitializeProjectRuntime() override { calls->push_back("init"); }
    void OnOnlineBootstrapCompleted() override { calls->push_back("completed"); }
    void EnterProject() override { calls->push_back("enter"); }
};

TEST_F(StartupFlowTest, AnAdapterSetBeforeBootIsKept) {
    // The boot scene only makes the game's adapter when none was set.
    std::vector<std::string> calls;
    // The static takes ownership of the adapter, while the vector stays with the test.
    GameStart::startupAdapter = std::make_unique<CountingAdapter>(&calls);
    Boot();
    // Comparing whole vectors also fails on a repeated or extra call.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "completed", "enter"}));
    // This adapter's EnterProject only records, so nothing moves the game out of Boot.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
}

}  // namespace
