// The channel SDK's answers: read on the host's thread, acted on by the main thread.
#include "bridge/ChannelEventListener.h"

#include "bridge/AndroidChannelAgent.h"
#include "bridge/ChannelAgent.h"
#include "bridge/ToMainThread.h"
#include "support/HostFixture.h"

#include <string>
#include <thread>
#include <vector>

using namespace Zintra;

namespace {
class ChannelEventListenerTest : public HostFixture {
protected:
    ChannelEventListenerTest() {
        ChannelAgent::Init();  // hands the listener over
        listener = host.LastListener(AndroidChannelAgent::kListenerInterface);
        host.ClearCalls();
    }
    // Records what ran, and on which thread.
    void Record(std::string what) {
        ran.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
    void Send(const char* method, const char* json) { host.Send(listener, method, json); }
    // Waits for the host thread, then runs one frame.
    void Deliver() {
        host.WaitIdle();
        Driver().StepFrame();
    }

    std::shared_ptr<IHostListener> listener;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
};
}  // namespace

TEST_F(ChannelEventListenerTest, AnswersRunOnTheMainThreadOnTheNextFrameInOrder) {
    // Six answers from the host thread: none runs there or before the frame; the frame runs
    // them in the order the host sent them.
    ASSERT_TRUE(listener);
    ChannelAgent::SetInitCallBack([&](const std::string& r) { Record("init " + r); });
    ChannelAgent::SetLogoutCallBack([&](const std::string& r) { Record("logout " + r); });
    ChannelAgent::SetOnMessageCallBack([&](const std::string& m) { Record("message " + m); });
    ChannelAgent::SetDoExitAction([&] { Record("exit"); });
    ChannelAgent::SetLoginCallBack([&](const LoginData& d) { Record("login " + d.accountId); });
    Send("onInit", R"(["ok"])");
    Send("onMessage", R"(["hello"])");
    Send("onLogout", R"([{"toString":"kicked","GetCode":3}])");
    Send("onLogout", R"(["expired"])");
    Send("onRequestExit", "[]");
    Send("onLogin",
         R"([{"GetAccountId":"a1","GetToken":"t","GetUserName":"n","GetError":null,
              "GetDynamicParams":["p","q"],"GetTimeStamp":"99"}])");
    host.WaitIdle();
    EXPECT_TRUE(ran.empty());
    Driver().StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"init ok", "message hello", "logout kicked",
                                             "logout expired", "exit", "login a1"}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
        EXPECT_NE(id, host.ThreadId());
    }
    EXPECT_EQ(AndroidChannelAgent::LastInitResult(), "ok");
    const LoginData& login = AndroidChannelAgent::LastLoginData();
    EXPECT_EQ(login.token, "t");
    EXPECT_EQ(login.userName, "n");
    EXPECT_EQ(login.error, "");
    EXPECT_EQ(login.DynamicParams, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(login.timeStamp, "99");
}

TEST_F(ChannelEventListenerTest, PauseAndResumeMessagesLandAtOnceAndTheLastOneWins) {
    // The pause state changes on the host thread, before any frame; the callback sees both.
    ChannelAgent::SetOnMessageCallBack([&](const std::string& m) { Record(m); });
    Send("onMessage", R"(["onPause"])");
    host.WaitIdle();
    EXPECT_TRUE(ChannelAgent::IsPaused());
    EXPECT_EQ(ChannelAgent::PlatCacheMessage(), "onPause");
    Send("onMessage", R"(["onResume"])");
    Deliver();
    EXPECT_FALSE(ChannelAgent::IsPaused());
    EXPECT_EQ(ChannelAgent::PlatCacheMessage(), "onResume");
    EXPECT_EQ(ran, (std::vector<std::string>{"onPause", "onResume"}));
}

TEST_F(ChannelEventListenerTest, ARefreshRequestPushesTheUserInformation) {
    // "onRefreshUserInfo" runs the push on the main thread, only when a refresh action is set.
    Send("onRefreshUserInfo", "[{}]");
    Deliver();
    EXPECT_TRUE(host.CallTexts().empty());
    ChannelAgent::SetUserInfoRefreshAction([](UserInfo& u) { u.currency = 5; });
    Send("onRefreshUserInfo", "[{}]");
    Deliver();
    const std::vector<std::string> calls = host.CallTexts();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "activity.OnUserInfoGet(object com.teskol.channelagent.UserInfo)");
}

TEST_F(ChannelEventListenerTest, AnswersWithoutACallbackAreIgnored) {
    // No init or login callback: nothing is remembered, nothing fails.
    Send("onInit", R"(["ok"])");
    Send("onLogin", R"([{"GetAccountId":"a","GetToken":"","GetUserName":"","GetError":"",
                          "GetDynamicParams":null,"GetTimeStamp":""}])");
    Deliver();
    EXPECT_EQ(AndroidChannelAgent::LastInitResult(), "");
    EXPECT_EQ(AndroidChannelAgent::LastLoginData().accountId, "");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(ChannelEventListenerTest, MalformedAnswersAreLoggedOnceEachAndDropped) {
    // Each bad answer costs one error line on the main thread and runs nothing; a good answer
    // after them still gets through.
    ChannelAgent::SetInitCallBack([&](const std::string& r) { Record("init " + r); });
    ChannelAgent::SetLoginCallBack([&](const LoginData&) { Record("login"); });
    ChannelAgent::SetLogoutCallBack([&](const std::string&) { Record("logout"); });
    ChannelAgent::SetOnMessageCallBack([&](const std::string&) { Record("message"); });
    struct Case {
        const char* method;
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"onInit", "ok", "not JSON"},
        {"onInit", R"({"result":"ok"})", "arguments are not a JSON array"},
        {"onInit", "[]", "argument 0 is missing"},
        {"onInit", "[3]", "argument 0 is not a string"},
        {"onLogin", R"(["a1"])", "argument 0 is not an object"},
        {"onLogin", R"([{"GetAccountId":"a1"}])", "GetToken is missing"},
        {"onLogin",
         R"([{"GetAccountId":"a","GetToken":"","GetUserName":"","GetError":"",
              "GetDynamicParams":"p","GetTimeStamp":""}])",
         "GetDynamicParams is not a list"},
        {"onLogin",
         R"([{"GetAccountId":1,"GetToken":"","GetUserName":"","GetError":"",
              "GetDynamicParams":[],"GetTimeStamp":""}])",
         "GetAccountId is not a string"},
        {"onLogout", "[{}]", "argument 0 has no text"},
        {"onMessage", "[[1]]", "argument 0 is not a string"},
        {"onSomethingNew", "[]", "unknown listener method"},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        Send(c.method, c.json);
        Deliver();
        EXPECT_EQ(Logs().Count(LogLevel::Error, "dropped a malformed answer"), 1) << c.json;
        EXPECT_TRUE(Logs().Contains(std::string(c.method) + ": " + c.reason)) << c.json;
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(ChannelAgent::PlatCacheMessage(), "");
    Send("onInit", R"(["fine"])");
    Deliver();
    EXPECT_EQ(ran, (std::vector<std::string>{"init fine"}));
}

TEST_F(ChannelEventListenerTest, AnAnswerQueuedBeforeAFreshLaunchIsDropped) {
    // The host still holds the old listener; what it sends after a reset is queued for a run
    // that is gone, and the reset drops it.
    ChannelAgent::SetInitCallBack([&](const std::string& r) { Record(r); });
    Send("onInit", R"(["late"])");
    host.WaitIdle();
    ToMainThread::Reset();
    Driver().StepFrame();
    EXPECT_TRUE(ran.empty());
}
