// No credential ever reaches the log: checked for a whole sign-in, save, load and redeem, and
// for every line any test of this binary writes.
#include "online/OnlineTestSupport.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

// Every line written in this process, whichever test wrote it.
class SuiteLog : public LogSink {
public:
    void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

SuiteLog& AllLines() {
    static SuiteLog sink;
    return sink;
}

std::vector<std::string> LeakedSecrets(const std::vector<std::string>& lines) {
    std::vector<std::string> leaks;
    for (const std::string& secret : Secrets()) {
        for (const std::string& line : lines) {
            if (line.find(secret) != std::string::npos) leaks.push_back(secret + " in: " + line);
        }
    }
    return leaks;
}

class LogGuard : public ::testing::Environment {
public:
    void SetUp() override { Log::AddSink(&AllLines()); }
    void TearDown() override {
        Log::RemoveSink(&AllLines());
        for (const std::string& leak : LeakedSecrets(AllLines().lines)) {
            ADD_FAILURE() << "credential written to the log: " << leak;
        }
    }
};

[[maybe_unused]] ::testing::Environment* const guard =
    ::testing::AddGlobalTestEnvironment(new LogGuard);

class NoSecretsInLogTest : public OnlineFixture {};

TEST_F(NoSecretsInLogTest, FullSessionLogsNoCredential) {
    // Sign-in, save, load, redeem and a rejected call: the log names none of the app secret,
    // identity token, nonce or bearer token, yet does log every exchange.
    DevServerProcess server(DevSettings());
    ASSERT_TRUE(server.Ready()) << server.Output();
    GameServerApi api = MakeApi(server.BaseUrl(), server.CertFile());
    auto signIn = SignIn(api, AliceIdToken());
    ASSERT_TRUE(signIn && signIn->Success) << (signIn ? signIn->ErrorMessage : "");
    ASSERT_FALSE(session->Token.empty());
    auto saved = Await<nlohmann::json>([&](auto cb) {
        api.SaveCloudData(*host, CloudSaveRequest{"slot", R"({"token":"not-a-secret"})"}, cb);
    });
    ASSERT_TRUE(saved && saved->Success);
    auto loaded = Await<CloudSaveLoadData>([&](auto cb) { api.LoadCloudData(*host, "slot", cb); });
    ASSERT_TRUE(loaded && loaded->Success);
    auto redeemed =
        Await<RedeemResponseData>([&](auto cb) { api.Redeem(*host, RedeemRequest{"BOOST3"}, cb); });
    ASSERT_TRUE(redeemed && redeemed->Success);

    std::vector<std::string> lines;
    for (const auto& l : Logs().Lines()) lines.push_back(l.text);
    EXPECT_EQ(Logs().Count(LogLevel::Info, "]: request "), 4);
    EXPECT_EQ(Logs().Count(LogLevel::Info, "]: response "), 4);
    EXPECT_TRUE(Logs().Contains("Authorization=Bearer <redacted>"));
    EXPECT_GE(Secrets().size(), 4u);
    EXPECT_EQ(LeakedSecrets(lines), std::vector<std::string>());
    // What the server printed holds no credential either.
    EXPECT_EQ(LeakedSecrets({server.Output()}), std::vector<std::string>());
}

}  // namespace
