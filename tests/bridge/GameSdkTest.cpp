// GameSdk: the boot scene's instance, the user information with every send, the account calls.
#include "bridge/GameSdk.h"

#include "bridge/AndroidChannelAgent.h"
#include "bridge/UserInfoSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

using namespace Zintra;

namespace {
struct FakeProfile : IUserInfoSource {
    std::string AccountId() override { return account; }
    std::int32_t RoleLevel() override { return level; }
    std::int32_t Currency() override { return coins; }
    std::string account = "player-9";
    std::int32_t level = 4;
    std::int32_t coins = 1234;
};

class GameSdkTest : public HostFixture {
protected:
    // The host calls of one send, without the fifteen setters between.
    std::vector<std::string> Summary() const {
        std::vector<std::string> out;
        for (const std::string& c : host.CallTexts()) {
            if (c.find(".SetRoleLevel") != std::string::npos ||
                c.find(".SetCurrency") != std::string::npos ||
                c.find(".SetAccountId") != std::string::npos || c.rfind("activity.", 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }

    FakeProfile profile;
    UserInfoSource::Installation profileInstall{&profile};
};
}  // namespace

TEST_F(GameSdkTest, TheBootSceneInstanceInstallsTheRefreshThatOutlivesIt) {
    // The boot scene holds the instance; after "Start" replaced it, events still carry the
    // profile's account, level and coins as they are at the moment of sending.
    ASSERT_TRUE(Driver().LoadScene("Boot"));
    ASSERT_NE(GameSdk::Instance(), nullptr);
    EXPECT_TRUE(ChannelAgent::UserInfoRefreshSlot());
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrame();
    EXPECT_EQ(GameSdk::Instance(), nullptr);
    host.ClearCalls();
    profile.coins = 55;
    GameSdk::Behaviour(GameEvents::MainGameLevelFinish(profile.level));
    EXPECT_EQ(Summary(), (std::vector<std::string>{
                             "com.teskol.channelagent.UserInfo.SetRoleLevel(int 4)",
                             "com.teskol.channelagent.UserInfo.SetCurrency(int 55)",
                             "com.teskol.channelagent.UserInfo.SetAccountId(string player-9)",
                             "activity.OnUserInfoGet(object com.teskol.channelagent.UserInfo)",
                             "activity.GameBehaviour(int 1010005, string MainGameLevelFinish5)"}));
}

TEST_F(GameSdkTest, TheTableEdgeCasesReachTheSdkAsSent) {
    // Booster item type 2 with coins, ship skin 3, a named behaviour with its argument.
    GameObject::Create("GameSdk")->AddComponent<GameSdk>();
    Driver().StepFrame();
    host.ClearCalls();
    GameSdk::Behaviour(GameEvents::UseItemWithCoin(2));
    GameSdk::Behaviour(GameEvents::UnlockShipGameSkin(3));
    GameSdk::BehaviourTriggerParam(SdkEvent::itemtimes, {"7"});
    GameSdk::BehaviourTriggerParam("online_20mins", {});
    std::vector<std::string> sends;
    for (const std::string& c : Summary()) {
        if (c.find("OnUserInfoGet") == std::string::npos && c.rfind("activity.", 0) == 0) {
            sends.push_back(c);
        }
    }
    EXPECT_EQ(sends, (std::vector<std::string>{
                         "activity.GameBehaviour(int 1000012, string UseItemWithCoin3)",
                         "activity.GameBehaviour(int 1042003, string UnlockShipGameSkin3)",
                         "activity.BehaviourTriggerParam(string itemtimes, string[] [7])",
                         "activity.BehaviourTriggerParam(string online_20mins, string[] [])"}));
    EXPECT_EQ(Logs().Count(LogLevel::Info, "BehaviourTriggerParam arg = "), 2);
}

TEST_F(GameSdkTest, AccountCallsStoreTheCallbackThenAskAndTheAnswerComesOnTheMainThread) {
    // Login stores its callback before the call, so the SDK's answer on its own thread finds it.
    std::vector<std::string> got;
    GameSdk::Login([&](const LoginData& d) { got.push_back("login " + d.accountId); });
    GameSdk::Init([&](const std::string& r) { got.push_back("init " + r); });
    GameSdk::Logout([&](const std::string& r) { got.push_back("logout " + r); });
    auto listener = host.LastListener(AndroidChannelAgent::kListenerInterface);
    ASSERT_TRUE(listener);
    host.Send(listener, "onLogin",
              R"([{"GetAccountId":"acc","GetToken":"t","GetUserName":"u","GetError":"",
                   "GetDynamicParams":[],"GetTimeStamp":"1"}])");
    host.Send(listener, "onInit", R"(["0"])");
    host.Send(listener, "onLogout", R"(["user"])");
    host.WaitIdle();
    Driver().StepFrame();
    EXPECT_EQ(got, (std::vector<std::string>{"login acc", "init 0", "logout user"}));
    int logins = 0;
    for (const std::string& c : host.CallTexts()) logins += c == "activity.Login()";
    EXPECT_EQ(logins, 1);
}

TEST(GameSdkDesktop, EverySendIsSilentAfterTheSingleWarning) {
    // No host, no profile: a whole session of sends logs the bridge's one warning and nothing else.
    StaticState::ResetAll();
    LogCapture logs;
    ChannelAgent::SetUserInfoRefreshAction(&GameSdk::RefreshUserInfo);
    for (int level = 0; level < 20; ++level) {
        GameSdk::Behaviour(GameEvents::MainGameLevelFinish(level));
        GameSdk::BehaviourTriggerParam(SdkEvent::itemtimes, {std::to_string(level)});
    }
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "native channel bridge is unavailable"), 1);
    StaticState::ResetAll();
}
