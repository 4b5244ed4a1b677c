#pragma once
// GoogleIdSignInBridge: the game's end of the host's Google credential bridge. It lives on the
// persistent object "GoogleIdSignInBridge", whose name the Java side uses to address its
// answers, calls the Java class's static "signIn" and "clearCredentialState" through HostBridge
// (the activity first), and turns the answer messages into results for the pending callback.
// Without a host (the desktop) or when the call throws, the answer is an immediate failure; the
// absent host is logged once. One pending callback per direction: a newer BeginSignIn
// replaces an older pending one, whose caller then never hears back. An answer that is not JSON
// completes with a failure ("... returned an invalid payload."); an answer with nothing pending
// is dropped. Identity tokens and nonces are never logged (only their lengths).
// Main thread only.
#include "online/ILoginProvider.h"
#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace Kelto {

struct GoogleSignInBridgeResult {
    bool success = false;
    bool userCancelled = false;
    bool noCredentialAvailable = false;
    std::string errorMessage;
    std::string idToken;
    std::string displayName;
};

struct GoogleSignOutBridgeResult {
    bool success = false;
    std::string errorMessage;
};

class GoogleIdSignInBridge final : public Component {
public:
    static constexpr const char* BridgeObjectName = "GoogleIdSignInBridge";
    static constexpr const char* DefaultNativeClassName =
        "com.lumbrack.gp.googleauth.GoogleCredentialBridge";
    using SignInCallback = std::function<void(const GoogleSignInBridgeResult*)>;
    using SignOutCallback = std::function<void(const PlatformSignOutResult*)>;

    // The bridge, creating its persistent object on first use.
    static GoogleIdSignInBridge& EnsureInstance();
    static GoogleIdSignInBridge* Instance();
    // 24 random bytes as URL-safe Base64 without padding: 32 characters.
    static std::string GenerateNonce();
    // The web client id as the log shows it: "<empty>", or its first 12 characters and "...".
    static std::string MaskClientId(const std::string& webClientId);
    static void Reset();

    void Configure(const std::string& nativeClassName);
    const std::string& NativeClassName() const { return nativeClassName; }

    void BeginSignIn(const std::string& webClientId, const std::string& nonce, bool silent,
                     SignInCallback callback);
    void ClearCredentialState(SignOutCallback callback);

    // Message targets of the Java side.
    void OnGoogleSignInResult(const std::string& json);
    void OnGoogleSignOutResult(const std::string& json);

    bool HasPendingSignIn() const { return static_cast<bool>(pendingSignInCallback); }
    bool HasPendingSignOut() const { return static_cast<bool>(pendingSignOutCallback); }

    void OnDestroy() override;

private:
    void CompleteSignIn(const GoogleSignInBridgeResult* result);
    void CompleteSignOut(const PlatformSignOutResult* result);

    std::string nativeClassName = DefaultNativeClassName;
    SignInCallback pendingSignInCallback;
    SignOutCallback pendingSignOutCallback;
};

}  // namespace Kelto
