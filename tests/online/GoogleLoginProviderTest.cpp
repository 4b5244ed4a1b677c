#include "online/GoogleLoginProvider.h"

#include "online/GoogleIdSignInBridge.h"
#include "platform/host/HostBridge.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

using namespace Kelto;

namespace {

struct Host : Component {};

class GoogleLoginProviderTest : public EngineFixture {
protected:
    std::shared_ptr<GoogleSdkLocalConfig> config = std::make_shared<GoogleSdkLocalConfig>();
    Host& host = GameObject::Create("Host")->AddComponent<Host>();
    std::optional<PlatformSignInResult> last;
    ILoginProvider::SignInCallback Record() {
        return [this](const PlatformSignInResult* r) { last = *r; };
    }
};

TEST_F(GoogleLoginProviderTest, WithoutAClientIdItFailsAtOnce) {
    // No web client id: a failure with its message and no flag, so the flow treats it as fatal.
    GoogleLoginProvider provider(config);
    EXPECT_FALSE(provider.IsAvailable());
    provider.TrySilentSignIn(host, Record());
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->Success);
    EXPECT_FALSE(last->NoCredentialAvailable);
    EXPECT_EQ(last->ErrorMessage, "Google Web Client ID is not configured.");
}

TEST_F(GoogleLoginProviderTest, TheDesktopUsesTheDevelopmentToken) {
    // No host bridge: the stub answers with "editorFakeIdToken", or says none is configured.
    config->googleWebClientId = "client";
    GoogleLoginProvider provider(config);
    provider.SignInInteractively(host, Record());
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->Success);
    EXPECT_TRUE(last->NoCredentialAvailable);
    EXPECT_EQ(last->ErrorMessage, "Editor fake id token is not configured.");
    config->editorFakeIdToken = "dev-token";
    provider.TrySilentSignIn(host, Record());
    EXPECT_TRUE(last->Success);
    EXPECT_EQ(last->IdToken, "dev-token");
    EXPECT_EQ(last->Nonce, "editor-nonce");
    EXPECT_EQ(last->DisplayName, "Editor Player");
    std::optional<bool> out;
    provider.SignOut(host, [&](const PlatformSignOutResult* r) { out = r->Success; });
    EXPECT_EQ(out, true);
}

TEST_F(GoogleLoginProviderTest, TheHostBridgeCarriesTheNonceIntoTheResult) {
    // With the host's bridge the answer gets the nonce this attempt generated.
    ScriptedHost native;
    HostBridge::Installation installed(&native);
    config->googleWebClientId = "client";
    config->editorFakeIdToken = "never-used";
    GoogleLoginProvider provider(config);
    provider.SignInInteractively(host, Record());
    EXPECT_FALSE(last);
    GoogleIdSignInBridge::Instance()->OnGoogleSignInResult(
        R"({"success":true,"idToken":"google-id-token","displayName":"Ann"})");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->IdToken, "google-id-token");
    EXPECT_EQ(last->Nonce.size(), 32u);
    // The nonce the Java side was given (the fourth argument) is the one in the result.
    const auto calls = native.Calls();
    ASSERT_EQ(calls.back().method, "signIn");
    EXPECT_EQ(calls.back().args.at(3), "string " + last->Nonce);
}

}  // namespace
