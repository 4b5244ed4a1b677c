// The channel bridge's calls into the Android activity, checked against a scripted host.
#include "bridge/AndroidChannelAgent.h"

#include "bridge/ChannelAgent.h"
#include "platform/core/StaticState.h"
#include "platform/host/Host.h"
#include "support/HostFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace Zintra;

namespace {
const std::string kListener =
    "activity.SetEventListener(listener com.teskol.channelagent.IEventListener)";
const std::string kInfo = "com.teskol.channelagent.UserInfo";

// The calls of one user-info push for the record the test's refresh action writes.
std::vector<std::string> Push() {
    return {"new." + kInfo + "()",
            kInfo + ".SetRoleId(int 0)",
            kInfo + ".SetRoleName(string )",
            kInfo + ".SetRoleLevel(int 4)",
            kInfo + ".SetProfession(string )",
            kInfo + ".SetZoneId(int 0)",
            kInfo + ".SetZoneName(string )",
            kInfo + ".SetCurrency(int 800)",
            kInfo + ".SetDiamond(int 0)",
            kInfo + ".SetVip(int 0)",
            kInfo + ".SetPartyName(string )",
            kInfo + ".SetSign(string )",
            kInfo + ".SetAccountId(string u1)",
            kInfo + ".SetLoginUrl(string )",
            kInfo + ".SetChargeUrl(string )",
            kInfo + ".SetIP(string )",
            kInfo + ".SetRoleCreateTime(string )",
            "activity.OnUserInfoGet(object " + kInfo + ")"};
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class AndroidChannelAgentTest : public HostFixture {
protected:
    AndroidChannelAgentTest() {
        ChannelAgent::SetUserInfoRefreshAction([](UserInfo& u) {
            u.accountId = "u1";
            u.roleLevel = 4;
            u.currency = 800;
        });
    }
};
}  // namespace

TEST_F(AndroidChannelAgentTest, EveryOperationCallsItsMethodsWithArgumentsInOrder) {
    // Each operation from a fresh run: the listener where it registers, the push where it
    // pushes, then its own call with typed arguments in order.
    host.Answer("AgentId", std::string("agent-7"));
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"Init", [] { ChannelAgent::Init(); }, {kListener, "activity.Init()"}},
        {"Login", [] { ChannelAgent::Login(); }, Join({{kListener}, Push(), {"activity.Login()"}})},
        {"Logout", [] { ChannelAgent::Logout(); },
         Join({{kListener}, Push(), {"activity.Logout()"}})},
        {"GetAgentId",
         [] { EXPECT_EQ(ChannelAgent::GetAgentId(), "agent-7"); },
         {kListener, "activity.AgentId()"}},
        {"AccountVariant",
         [] { EXPECT_EQ(AndroidChannelAgent::GetAccountVariant(), ""); },
         {kListener, "activity.AccountVariant()"}},
        {"BehaviourTrigger", [] { ChannelAgent::BehaviourTrigger("level"); },
         Join({Push(), {"activity.OnBehaviourTrigger(string level)"}})},
        {"BehaviourTriggerParam",
         [] {
             ChannelAgent::BehaviourTriggerParam("itemtimes", {"3", "x"});
         },
         Join({Push(), {"activity.BehaviourTriggerParam(string itemtimes, string[] [3,x])"}})},
        {"GameBehaviour", [] { ChannelAgent::GameBehaviour(1010005, "MainGameLevelFinish5"); },
         Join({Push(), {"activity.GameBehaviour(int 1010005, string MainGameLevelFinish5)"}})},
        {"FacebookActive",
         [] { ChannelAgent::FacebookActive(2); },
         {"activity.FacebookActive(int 2)"}},
        {"ConnectPlatGM",
         [] { ChannelAgent::ConnectPlatGM(); },
         {kListener, "activity.ConnectPlatGM()"}},
        {"ExitGame", [] { AndroidChannelAgent::ExitGame(); }, {"activity.ExitGame()"}},
    };
    for (const Case& c : cases) {
        AndroidChannelAgent::Reset();
        host.ClearCalls();
        c.run();
        EXPECT_EQ(host.CallTexts(), c.calls) << c.name;
    }
    EXPECT_EQ(host.LiveObjects(), 1);  // only the activity: every UserInfo was released
    EXPECT_FALSE(Host::QuitRequested());
    EXPECT_EQ(BridgeWarnings(), 0);
}

TEST_F(AndroidChannelAgentTest, TheListenerIsHandedOverOncePerRun) {
    // Init, Login and the queries all want the listener; the host gets it once.
    ChannelAgent::Init();
    ChannelAgent::Login();
    ChannelAgent::GetAgentId();
    ChannelAgent::GetPlatInfo();
    int handed = 0;
    for (const std::string& c : host.CallTexts()) handed += c == kListener;
    EXPECT_EQ(handed, 1);
}

TEST_F(AndroidChannelAgentTest,
       WithoutTheSdkClassesTheBridgeWarnsOnceAndBehavioursStillReachTheActivity) {
    // A missing SDK class decides "unavailable" once, with one warning naming it; later calls do
    // not look again and stay silent. Behaviours need only the activity, so they are still
    // made, without the push; the SDK-only calls are not made at all.
    host.RemoveClass("com.teskol.channelagent.ChannelRequest");
    ChannelAgent::GameBehaviour(1000005, "ClickFinishGoOn");
    ChannelAgent::BehaviourTriggerParam("itemtimes", {"1"});
    EXPECT_EQ(ChannelAgent::GetAgentId(), "");
    ChannelAgent::ConnectPlatGM();
    ChannelAgent::GetPlatInfo();
    ChannelAgent::Init();
    const int lookups = host.ClassLookups();
    ChannelAgent::GameBehaviour(1000006, "GetFreeCoin");
    EXPECT_EQ(host.ClassLookups(), lookups);
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{
                  "activity.GameBehaviour(int 1000005, string ClickFinishGoOn)",
                  "activity.BehaviourTriggerParam(string itemtimes, string[] [1])",
                  "activity.Init()", "activity.GameBehaviour(int 1000006, string GetFreeCoin)"}));
    EXPECT_EQ(BridgeWarnings(), 1);
    EXPECT_TRUE(
        Logs().Contains("method=ChannelAgentBridge, error=class not found: "
                        "com.teskol.channelagent.ChannelRequest"));
    EXPECT_FALSE(Logs().Contains("BehaviourTriggerParam arg"));
}

TEST_F(AndroidChannelAgentTest, LogoutFallsBackToTheOldSpelling) {
    // An activity without "Logout" gets "LogOut"; the failure is the run's one warning.
    host.Throw("Logout", "NoSuchMethodError: Logout");
    ChannelAgent::Logout();
    const std::vector<std::string> calls = host.CallTexts();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "activity.Logout()");
    EXPECT_EQ(calls.back(), "activity.LogOut()");
    EXPECT_EQ(BridgeWarnings(), 1);
    EXPECT_TRUE(Logs().Contains("method=Logout, error=NoSuchMethodError: Logout"));
}

TEST_F(AndroidChannelAgentTest, ThrowingHostCallsEndInTheNoOpWithOneWarning) {
    // Every kind of host failure is caught: the run goes on, only the first failure is logged,
    // and string queries answer empty.
    struct Case {
        const char* name;
        std::function<void(ScriptedHost&)> script;
        std::function<void()> run;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"behaviour", [](ScriptedHost& h) { h.Throw("GameBehaviour", "DeadObjectException"); },
         [] {
             ChannelAgent::GameBehaviour(1, "x");
             ChannelAgent::GameBehaviour(2, "y");
         },
         "method=GameBehaviour, error=DeadObjectException"},
        {"query", [](ScriptedHost& h) { h.Throw("AgentId", "boom"); },
         [] { EXPECT_EQ(ChannelAgent::GetAgentId(), ""); }, "method=AgentId, error=boom"},
        {"listener", [](ScriptedHost& h) { h.Throw("SetEventListener", "refused"); },
         [] {
             ChannelAgent::Init();
             EXPECT_EQ(ChannelAgent::GetAgentId(), "");  // the bridge is now unavailable
         },
         "method=SetEventListener, error=refused"},
        {"activity", [](ScriptedHost& h) { h.ThrowOnActivity("no activity yet"); },
         [] {
             ChannelAgent::Init();
             ChannelAgent::GameBehaviour(1, "x");
         },
         "method=currentActivity, error=no activity yet"},
        {"class lookup", [](ScriptedHost& h) { h.ThrowOnClassLookup("ClassNotFoundException"); },
         [] {
             ChannelAgent::Login();
             ChannelAgent::Logout();
         },
         "method=ChannelAgentBridge, error=ClassNotFoundException"},
        {"user info", [](ScriptedHost& h) { h.Throw("SetCurrency", "bad int"); },
         [] { ChannelAgent::GameBehaviour(1, "x"); }, "method=SetCurrency, error=bad int"},
    };
    for (const Case& c : cases) {
        ScriptedHost fresh;
        HostBridge::Installation install(&fresh);
        AndroidChannelAgent::Reset();
        Logs().Clear();
        c.script(fresh);
        c.run();
        EXPECT_EQ(BridgeWarnings(), 1) << c.name;
        EXPECT_TRUE(Logs().Contains(c.warning)) << c.name;
        EXPECT_EQ(fresh.LiveObjects(), c.name == std::string("activity") ? 0 : 1) << c.name;
    }
}

TEST_F(AndroidChannelAgentTest, AFailedListenerHandOverStillLetsInitReachTheActivity) {
    // Init makes its call whenever the activity is known, even when the listener was refused.
    host.Throw("SetEventListener", "refused");
    ChannelAgent::Init();
    ChannelAgent::GetAgentId();
    EXPECT_EQ(host.CallTexts(), (std::vector<std::string>{kListener, "activity.Init()"}));
}

TEST_F(AndroidChannelAgentTest, PlatformInformationIsReadThroughTheGettersAndReleased) {
    // GetPlatInfo reads the five getters of the returned object into PlatData and lets go of it;
    // an answer of the wrong type leaves PlatData as it was.
    host.AnswerObject("GetPlatInfo", "PlatInfoObject");
    host.Answer("GetFacebookShow", 1);
    host.Answer("GetFacebookEffectShow", 2);
    host.Answer("GetEvalShow", 3);
    host.Answer("GetPlatInfoZoneId", std::string("eu"));
    host.Answer("GetPlatInfoReady", false);
    const PlatInfo& info = ChannelAgent::GetPlatInfo();
    EXPECT_EQ(info.facebookShow, 1);
    EXPECT_EQ(info.facebookEffectShow, 2);
    EXPECT_EQ(info.evalShow, 3);
    EXPECT_EQ(info.PlatInfoZoneId, "eu");
    EXPECT_FALSE(info.isPlatInfoReady);
    EXPECT_EQ(info.webGLPlat, "android");
    EXPECT_EQ(host.LiveObjects(), 1);

    ChannelAgent::PlatData = PlatInfo{};
    host.Answer("GetEvalShow", std::string("three"));
    ChannelAgent::GetPlatInfo();
    EXPECT_EQ(ChannelAgent::PlatData.facebookShow, 0);
    EXPECT_TRUE(ChannelAgent::PlatData.isPlatInfoReady);
    EXPECT_EQ(host.LiveObjects(), 1);
    EXPECT_TRUE(Logs().Contains("method=GetEvalShow, error=expected an int result"));
}

TEST_F(AndroidChannelAgentTest, ThePushNeedsARefreshAction) {
    // Without a refresh action a behaviour goes out alone, with no UserInfo object made.
    ChannelAgent::SetUserInfoRefreshAction(nullptr);
    ChannelAgent::GameBehaviour(7, "seven");
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{"activity.GameBehaviour(int 7, string seven)"}));
}

TEST_F(AndroidChannelAgentTest, ExitQuitsTheApplicationWhenTheActivityCannotExit) {
    // "ExitGame" failing, or no activity at all, ends the application directly.
    host.Throw("ExitGame", "gone");
    AndroidChannelAgent::ExitGame();
    EXPECT_TRUE(Host::QuitRequested());
    Host::Reset();
    AndroidChannelAgent::Reset();
    host.ThrowOnActivity("none");
    AndroidChannelAgent::ExitGame();
    EXPECT_TRUE(Host::QuitRequested());
}

TEST(AndroidChannelAgentDesktop, WithNoHostEverythingIsANoOpAfterOneWarning) {
    // The desktop: the first call decides, warns once; nothing else is logged; exit quits.
    StaticState::ResetAll();
    LogCapture logs;
    ChannelAgent::SetUserInfoRefreshAction([](UserInfo&) {});
    for (int i = 0; i < 3; ++i) {
        ChannelAgent::GameBehaviour(1000000, "NewInGame");
        ChannelAgent::BehaviourTriggerParam("online_20mins", {});
        ChannelAgent::Init();
        ChannelAgent::Login();
        ChannelAgent::Logout();
        EXPECT_EQ(ChannelAgent::GetAgentId(), "");
        ChannelAgent::GetPlatInfo();
    }
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning,
                         "AndroidChannelAgent: native channel bridge is unavailable. Fallback to "
                         "no-op. method=ChannelAgentBridge, error=class not found: "
                         "com.teskol.channelagent.IEventListener"),
              1);
    AndroidChannelAgent::ExitGame();
    EXPECT_TRUE(Host::QuitRequested());
    StaticState::ResetAll();
}
