// The development game server's own rules, exercised with raw signed requests over HTTPS.
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/HttpClient.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

// POSIX leaves this declaration to the program; it is passed to posix_spawn so that the child gets
// the test's own environment.
extern char** environ;

namespace {

// The random tail differs from run to run, so the search for the secret in the server's output
// looks for a value that no fixed text could contain.
const std::string kSecret = "devserver-test-secret-" + SecureRandom::Hex(8);

// The base settings, which some tests change before starting a server of their own. The extra pair
// of braces around an identity or a gift code makes a JSON array holding one object; without it
// the value would be the object itself.
nlohmann::json Settings() {
    return {
        {"appId", "app"},
        {"appSecret", kSecret},
        {"identities", {{{"id_token", "idtok-carol-0123456789"}, {"user_id", "carol"}}}},
        {"giftCodes", {{{"code", "ONE"}, {"reward", {{"coins", 1}}}}}},
        {"legal", {{"policyVersion", "v1"}, {"bundles", {{"en-US", {{"policy_set_id", "v1"}}}}}}}};
}

struct Reply {
    // Stays 0, with a null body, when no answer came before the deadline in Send.
    long status = 0;
    nlohmann::json body;
    std::string error;
};

// Sends requests signed the way the game signs them to one server.
class SignedClient {
public:
    explicit SignedClient(const DevServerProcess& s)
        : server(s), client(HttpClient::Options{s.CertFile()}) {}

    Reply Send(const std::string& method, const std::string& path, const std::string& body = "",
               const std::string& bearer = "", int64_t clockSkew = 0,
               const std::string& secret = kSecret) {
        // The skew moves the timestamp before it is signed, so the signature still matches and the
        // time check is tested by itself. With the clock at 1000 and a skew of 301, the header
        // says 1301 and the digest covers "app1301" followed by the secret.
        std::string stamp = std::to_string(static_cast<int64_t>(std::time(nullptr)) + clockSkew);
        HttpRequest req{server.BaseUrl() + path,
                        method,
                        body,
                        {{"X-App-Id", "app"},
                         {"X-Timestamp", stamp},
                         {"X-Sign", Digest::Md5Hex("app" + stamp + secret)}},
                        5};
        // An empty bearer sends no Authorization header at all, which lets a test tell a missing
        // token from an unknown one.
        if (!bearer.empty()) req.headers.emplace_back("Authorization", "Bearer " + bearer);
        auto t = client.Start(req);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The transfer is polled from this thread, and the deadline keeps a silent server from
        // hanging the test.
        while (!t->Done() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Reply r;
        if (!t->Done()) return r;
        r.status = t->Response().statusCode;
        r.error = t->Response().errorMessage;
        // With exceptions off, a body that is not JSON becomes a discarded value, for which
        // is_object() is false.
        r.body = nlohmann::json::parse(t->Response().body, nullptr, false);
        return r;
    }
    Reply SignInReply(const std::string& nonce, bool accepted = true) {
        return Send("POST", "/api/v1/auth/google",
                    nlohmann::json({{"id_token", "idtok-carol-0123456789"},
                                    {"nonce", nonce},
                                    {"accepted_terms", accepted}})
                        .dump());
    }
    std::string SignIn(const std::string& nonce, bool accepted = true) {
        Reply r = SignInReply(nonce, accepted);
        // value() throws on anything but an object, hence the check before it. The default of -1
        // makes a reply without a code count as a refusal, so a refusal and a missing answer both
        // end as an empty token.
        if (r.body.is_object() && r.body.value("code", -1) == 0) return r.body["data"]["token"];
        return "";
    }

private:
    const DevServerProcess& server;
    HttpClient client;
};

// GoogleTest builds a new fixture for each test, and the tests rely on it: code "ONE" is redeemed
// for the first time in more than one of them.
class DevServerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a server that is not up.
    void SetUp() override { ASSERT_TRUE(server.Ready()) << server.Output(); }
    Reply Send(const std::string& method, const std::string& path, const std::string& body = "",
               const std::string& bearer = "", int64_t clockSkew = 0,
               const std::string& secret = kSecret) {
        return signer.Send(method, path, body, bearer, clockSkew, secret);
    }
    std::string SignIn(const std::string& nonce, bool accepted = true) {
        return signer.SignIn(nonce, accepted);
    }

    // `signer` keeps a reference to `server` and reads its certificate path when built, so
    // `server` has to be declared first; it is then also destroyed last.
    DevServerProcess server{Settings()};
    SignedClient signer{server};
};

TEST_F(DevServerTest, SignatureHeadersAreChecked) {
    // Wrong secret, a timestamp outside five minutes, or none of the headers: 403 with a reason.
    EXPECT_EQ(Send("GET", "/api/v1/legal/login-bundle").status, 200);
    EXPECT_EQ(Send("GET", "/api/v1/legal/login-bundle", "", "", 0, "wrong").body["message"],
              "invalid_signature");
    EXPECT_EQ(Send("GET", "/api/v1/legal/login-bundle", "", "", 301).body["message"],
              "timestamp_out_of_window");
    // Delay cannot change this result or the next: a stamp in the past only gets older on the way,
    // and one 299 seconds ahead only comes nearer to the server's clock.
    EXPECT_EQ(Send("GET", "/api/v1/legal/login-bundle", "", "", -301).status, 403);
    EXPECT_EQ(Send("GET", "/api/v1/legal/login-bundle", "", "", 299).status, 200);
}

TEST_F(DevServerTest, NonceIsBoundToOneSignIn) {
    // A nonce works once; replaying it is refused; an empty one is refused.
    EXPECT_FALSE(SignIn("nonce-aaaaaaaaaaaa").empty());
    EXPECT_TRUE(SignIn("nonce-aaaaaaaaaaaa").empty());
    EXPECT_TRUE(SignIn("").empty());
    // A new nonce works for the same identity, so the refusals above came from the nonce and did
    // not block the user.
    EXPECT_FALSE(SignIn("nonce-bbbbbbbbbbbb").empty());
}

TEST_F(DevServerTest, SessionEndpointsNeedAnIssuedToken) {
    // No token, an unknown one: 401; an issued one works for save, load and redeem.
    std::string save = R"({"key":"k","value":"v"})";
    EXPECT_EQ(Send("POST", "/api/v1/gamedata/save", save).status, 401);
    EXPECT_EQ(Send("POST", "/api/v1/gamedata/save", save, "made-up").status, 401);
    std::string token = SignIn("nonce-cccccccccccc");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Send("POST", "/api/v1/gamedata/save", save, token).body["code"], 0);
    EXPECT_EQ(Send("GET", "/api/v1/gamedata/load?key=k", "", token).body["data"]["value"], "v");
    // The code is set up as "ONE"; spaces around it and lower case still match. The next request
    // spells it exactly and is told it was redeemed, so both spellings count as one code.
    EXPECT_EQ(Send("POST", "/api/v1/redeem", R"({"code":" one "})", token).body["data"]["reward"],
              nlohmann::json({{"coins", 1}}));
    EXPECT_EQ(Send("POST", "/api/v1/redeem", R"({"code":"ONE"})", token).body["message"],
              "code_already_redeemed");
    EXPECT_EQ(Send("POST", "/api/v1/redeem", "not json", token).status, 400);
}

// Starts its own server instead of using the fixture, whose settings are fixed before the test
// body runs.
TEST(DevServerTokenTest, ExpiredTokensAreRefused) {
    // With a token lifetime of three seconds, the token stops working once it has passed
    // (long enough that a loaded machine still makes the first request in time).
    nlohmann::json settings = Settings();
    settings["tokenLifetimeSeconds"] = 3;
    DevServerProcess server(settings);
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignedClient signer(server);
    // The whole reply is kept, not just the token, because the lifetime it announces is checked
    // too.
    Reply auth = signer.SignInReply("n-dddddddddd");
    ASSERT_EQ(auth.body.value("code", -1), 0) << auth.body.dump();
    EXPECT_EQ(auth.body["data"]["expires_in"], 3);
    std::string token = auth.body["data"]["token"];
    EXPECT_EQ(signer.Send("GET", "/api/v1/gamedata/load?key=k", "", token).status, 200);
    // 4.1 seconds is 1.1 past the three-second lifetime, more than rounding to whole seconds could
    // add.
    std::this_thread::sleep_for(std::chrono::milliseconds(4100));
    EXPECT_EQ(signer.Send("GET", "/api/v1/gamedata/load?key=k", "", token).status, 401);
}

TEST_F(DevServerTest, ConsentIsTrackedPerUserAndVersion) {
    // Without accepting, a new user is asked to (HTTP 200, code not 0); after accepting, not.
    Reply first = Send("POST", "/api/v1/auth/google",
                       R"({"id_token":"idtok-carol-0123456789","nonce":"n-eeeeeeeeee"})");
    EXPECT_EQ(first.status, 200);
    EXPECT_NE(first.body["code"], 0);
    EXPECT_EQ(first.body["message"], "terms_not_accepted");
    EXPECT_FALSE(SignIn("n-ffffffffff", true).empty());
    // Sends false and still gets a token, because the acceptance in the sign-in before it was
    // remembered. Each attempt has a new nonce, so a used one cannot be the cause of a refusal.
    EXPECT_FALSE(SignIn("n-gggggggggg", false).empty());
}

TEST_F(DevServerTest, KeyFileIsPrivateAndOutputHoldsNoCredentials) {
    // The generated private key is readable by the user only; the request log names no token.
    std::string token = SignIn("n-hhhhhhhhhh");
    ASSERT_FALSE(token.empty());
    struct stat st {};
    ASSERT_EQ(::stat((server.Folder() + "/key.pem").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries; 0600 is read and write for the
    // owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string out = server.Output();
    // Checked first to show that the log was captured and covers the sign-in; the searches below
    // would also pass on empty output.
    EXPECT_NE(out.find("POST /api/v1/auth/google -> 200"), std::string::npos) << out;
    EXPECT_EQ(out.find(token), std::string::npos);
    EXPECT_EQ(out.find(kSecret), std::string::npos);
    EXPECT_EQ(out.find("idtok-carol"), std::string::npos);
}

TEST(DevServerSettingsTest, RefusesToStartWithoutASecret) {
    // No app secret is built in: without one the server exits with a message.
    TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server reads it.
    std::ofstream(dir.File("s.json")) << R"({"appId":"a"})";
    std::string exe = DevServerProcess::Executable();
    std::string flag = "--config";
    std::string file = dir.File("s.json");
    // posix_spawn takes pointers to writable characters, so the arguments live in named strings
    // that outlast the call. The null ends the list.
    char* argv[] = {exe.data(), flag.data(), file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's error output goes to a file, which can be read at leisure once the child has
    // exited.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, dir.File("err.txt").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    pid_t pid = -1;
    // posix_spawn returns the error number itself rather than -1, so 0 is the one value for
    // success.
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code has a meaning only if the process ended by itself and not by a signal, so this
    // has to hold before the next line.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir.File("err.txt"));
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("appSecret is not set"), std::string::npos) << text;
}

}  // namespace

TEST_F(DevServerTest, SavesSessionsAndRedemptionsSurviveARestart) {
    // Stopped and started again on the same data file: the slot, the session and the record of
    // a redeemed code are all still there.
    std::string token = SignIn("nonce-restart-000001");
    ASSERT_FALSE(token.empty());
    ASSERT_EQ(Send("POST", "/api/v1/gamedata/save", R"({"key":"slot","value":"kept"})", token)
                  .body["code"],
              0);
    ASSERT_EQ(Send("POST", "/api/v1/redeem", R"({"code":"ONE"})", token).body["code"], 0);
    // The old token and client are used again on purpose: a new sign-in would hide a lost session.
    // Send asks the server for its base URL on each request, so the client needs no rebuilding.
    ASSERT_TRUE(server.Restart()) << server.Output();
    EXPECT_EQ(Send("GET", "/api/v1/gamedata/load?key=slot", "", token).body["data"]["value"],
              "kept");
    // Lower case this time, so the stored record has to match whatever the case after the restart
    // as well.
    EXPECT_EQ(Send("POST", "/api/v1/redeem", R"({"code":"one"})", token).body["message"],
              "code_already_redeemed");
}

TEST(DevServerCodeTableTest, ShippedTableLoadsAndInlineCodesWin) {
    // The shipped development table is read from the settings; a code listed inline replaces
    // the table's entry of the same name (ignoring case).
    nlohmann::json s = Settings();
    // Replaces the base list, so "ONE" is not offered here. The name is in lower case to show that
    // it takes the place of the table's entry, which is redeemed in capitals below for these 7
    // coins.
    s["giftCodes"] = {{{"code", "welcome500"}, {"reward", {{"coins", 7}}}}};
    s["giftCodeFile"] = std::string(BUSPIER_SOURCE_DIR) + "/tools/devserver/dev-gift-codes.json";
    DevServerProcess server(s);
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignedClient client(server);
    const std::string token = client.SignIn("nonce-table-0000001");
    ASSERT_FALSE(token.empty());
    auto redeem = [&](const std::string& code) {
        return client.Send("POST", "/api/v1/redeem", nlohmann::json({{"code", code}}).dump(),
                           token);
    };
    EXPECT_EQ(redeem("WELCOME500").body["data"]["reward"], nlohmann::json({{"coins", 7}}));
    // These are not listed inline, so they can come only from the table file. The test asks that
    // each has a reward, not which one, so amounts in the table can change freely.
    for (const char* code : {"SHUFFLE3", "BOOSTERPACK", "HELIGOLD", "NEWSKINS"}) {
        Reply r = redeem(code);
        EXPECT_EQ(r.body["code"], 0) << code;
        EXPECT_FALSE(r.body["data"]["reward"].is_null()) << code;
    }
    EXPECT_EQ(redeem("NOSUCHCODE").body["message"], "invalid_code");
}

TEST(DevServerSaveFailureTest, FirstUploadsFailOnPurpose) {
    // With "saveFailures" 2 the first two uploads answer HTTP 503; the third is stored.
    nlohmann::json s = Settings();
    // Counts uploads, not users or keys: the same request is sent three times below and the first
    // two are turned away.
    s["saveFailures"] = 2;
    DevServerProcess server(s);
    ASSERT_TRUE(server.Ready()) << server.Output();
    SignedClient client(server);
    const std::string token = client.SignIn("nonce-failing-000001");
    ASSERT_FALSE(token.empty());
    const std::string save = R"({"key":"k","value":"third"})";
    EXPECT_EQ(client.Send("POST", "/api/v1/gamedata/save", save, token).status, 503);
    EXPECT_EQ(client.Send("POST", "/api/v1/gamedata/save", save, token).status, 503);
    EXPECT_EQ(client.Send("POST", "/api/v1/gamedata/save", save, token).body["code"], 0);
    // Reads the value back, since a code of 0 alone would not show that the third upload was
    // stored.
    EXPECT_EQ(client.Send("GET", "/api/v1/gamedata/load?key=k", "", token).body["data"]["value"],
              "third");
}
