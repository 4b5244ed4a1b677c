/*
 * Exercises the Google sign-in bridge without a device: each test starts a sign-in or sign-out
 * with a callback, then plays the Java side by handing the bridge a JSON answer through its result
 * methods. The callbacks store what they receive in locals, which the checks read afterwards. The
 * host double records outgoing calls and can be told to throw or to be absent, and in those two
 * cases the callback gets its failure without an answer being fed in. Order matters: an answer
 * goes to the callback of the latest begin call.
 */
#include "online/GoogleIdSignInBridge.h"

#include "support/HostFixture.h"

#include <optional>
#include <set>

using namespace Kelto;

namespace {

// The host answers each call later, with scripted JSON, as the Java bridge does.
class GoogleIdSignInBridgeTest : public HostFixture {
protected:
    // Renders each recorded static call as one line, target.method(arg, arg), so a test can match
    // target, method and arguments as text. Calls on objects are left out and do not disturb the
    // count.
    std::vector<std::string> StaticCalls() const {
        std::vector<std::string> out;
        for (const auto& c : host.Calls()) {
            // With a start position of 0, rfind can match only at the front, which makes this a
            // prefix test.
            if (c.target.rfind("static ", 0) != 0) continue;
            std::string line = c.target + "." + c.method + "(";
            for (size_t i = 0; i < c.args.size(); ++i) line += (i ? ", " : "") + c.args[i];
            out.push_back(line + ")");
        }
        return out;
    }
};

TEST_F(GoogleIdSignInBridgeTest, NoncesAreUrlSafeAndFresh) {
    // 32 characters of the URL-safe alphabet, no padding, never the same twice.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string n = GoogleIdSignInBridge::GenerateNonce();
        EXPECT_EQ(n.size(), 32u);
        EXPECT_EQ(
            n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
        seen.insert(n);
    }
    // The set drops duplicates, so one repeated nonce would leave 49.
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(GoogleIdSignInBridgeTest, AnswersReachThePendingCallbackOnce) {
    // The call names the object and class; the JSON answer completes the callback, and the
    // log holds the token's length only; a second answer is dropped.
    GoogleIdSignInBridge& bridge = GoogleIdSignInBridge::EnsureInstance();
    EXPECT_EQ(bridge.gameObject().Name(), "GoogleIdSignInBridge");
    bridge.Configure("");
    // Forty characters, longer than the twelve the log line below may show, so the cut is visible.
    std::string client(40, 'c');
    int answers = 0;
    GoogleSignInBridgeResult got;
    bridge.BeginSignIn(client, GoogleIdSignInBridge::GenerateNonce(), true,
                       [&](const GoogleSignInBridgeResult* r) {
                           ++answers;
                           got = *r;
                       });
    const auto calls = StaticCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind(std::string("static ") + GoogleIdSignInBridge::DefaultNativeClassName +
                                 ".signIn(object ",
                             0),
              0u)
        << calls[0];
    // The random nonce sits between the client id and the final flag, so the line is matched in
    // pieces around it.
    EXPECT_NE(calls[0].find(", string GoogleIdSignInBridge, string " + client), std::string::npos);
    EXPECT_NE(calls[0].find(", bool true)"), std::string::npos);
    EXPECT_TRUE(Logs().Contains("webClientId=cccccccccccc... nonceLength=32"));
    bridge.OnGoogleSignInResult(
        R"({"success":true,"idToken":"id-token-secret-value","displayName":"Ann"})");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.idToken, "id-token-secret-value");
    // The token fed in above has 21 characters; the log gives that number in place of the text.
    EXPECT_TRUE(Logs().Contains("tokenLength=21 displayName=Ann error=<empty>"));
    EXPECT_FALSE(Logs().Contains("id-token-secret-value"));
    bridge.OnGoogleSignInResult(R"({"success":true})");
    EXPECT_EQ(answers, 1);
}

TEST_F(GoogleIdSignInBridgeTest, BadAnswersAndFailedCallsAreFailures) {
    // Not JSON, empty, a thrown call, a replaced callback: each a failure value.
    GoogleIdSignInBridge& bridge = GoogleIdSignInBridge::EnsureInstance();
    std::vector<std::string> errors;
    auto record = [&](const GoogleSignInBridgeResult* r) { errors.push_back(r->errorMessage); };
    bridge.BeginSignIn("id", "n", false, record);
    bridge.OnGoogleSignInResult("<html>oops</html>");
    bridge.BeginSignIn("id", "n", false, record);
    bridge.OnGoogleSignInResult("");
    EXPECT_EQ(errors, (std::vector<std::string>{"Google sign-in returned an invalid payload.",
                                                "Google sign-in returned an invalid payload."}));
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "failed to parse payload."), 1);

    int first = 0;
    bridge.BeginSignIn("id", "n", false, [&](const GoogleSignInBridgeResult*) { ++first; });
    bridge.BeginSignIn("id", "n", false, record);  // replaces the first
    bridge.OnGoogleSignInResult(R"({"success":false,"userCancelled":true})");
    // The replaced callback hears nothing, not even a failure; the cancelled answer goes to the
    // second one and brings the list from two entries to three.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(errors.size(), 3u);

    host.Throw("signIn", "java.lang.IllegalStateException: no activity");
    // No answer follows: the thrown call itself completes the callback, with the exception text as
    // its message.
    bridge.BeginSignIn("id", "n", false, record);
    EXPECT_EQ(errors.back(), "java.lang.IllegalStateException: no activity");

    std::optional<PlatformSignOutResult> out;
    bridge.ClearCredentialState([&](const PlatformSignOutResult* r) { out = *r; });
    bridge.OnGoogleSignOutResult("not json");
    // Stops the test here if the callback never ran, since the next lines dereference the
    // optional.
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->Success);
    EXPECT_EQ(out->ErrorMessage, "Google sign-out returned an invalid payload.");
}

TEST_F(GoogleIdSignInBridgeTest, WithoutTheHostTheCallFailsWithOneWarning) {
    // The desktop has no credential bridge: a failure value and one warning however often.
    host.SetPresent(false);
    GoogleIdSignInBridge& bridge = GoogleIdSignInBridge::EnsureInstance();
    int failures = 0;
    for (int i = 0; i < 3; ++i)
        bridge.BeginSignIn("id", "n", true, [&](const GoogleSignInBridgeResult* r) {
            // Adds 1 only for a failure that also carries a message, so a total of 3 proves both
            // for each attempt.
            failures += !r->success && !r->errorMessage.empty();
        });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "host application not present"), 1);
}

}  // namespace
