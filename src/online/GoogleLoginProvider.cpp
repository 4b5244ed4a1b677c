/*
 * Chooses between the host's credential bridge and the development stub for each sign-in and
 * sign-out. Both sign-in methods meet in StartSignIn, which checks the configuration, picks the
 * route and, on the bridge, translates the bridge's answer into a PlatformSignInResult. A sign-out
 * takes the same choice of route but needs no client id.
 */
#include "online/GoogleLoginProvider.h"

#include "online/GoogleIdSignInBridge.h"
#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"

namespace Kelto {

// editorStub is built from the member, not from the moved-out parameter, so config must stay
// declared before editorStub in the class.
GoogleLoginProvider::GoogleLoginProvider(std::shared_ptr<const GoogleSdkLocalConfig> c)
    : config(std::move(c)), editorStub(config) {}

bool GoogleLoginProvider::UsesNativeBridge() {
    if (HostBridge::Get().IsPresent()) return true;
    // The desktop signs in with the development token instead (EditorSignInStub).
    Host::WarnAbsentOnce("GoogleLoginProvider");
    return false;
}

bool GoogleLoginProvider::IsAvailable() const {
    return config && !config->googleWebClientId.empty();
}

// An empty class name makes the bridge use its default. Repeated calls are expected: each request
// below repeats this, so a bridge object created anew gets its class name again.
void GoogleLoginProvider::Initialize() {
    GoogleIdSignInBridge::EnsureInstance().Configure(
        config ? config->googleCredentialBridgeClassName : std::string());
}

void GoogleLoginProvider::TrySilentSignIn(Component& host, SignInCallback callback) {
    StartSignIn(host, true, std::move(callback));
}

void GoogleLoginProvider::SignInInteractively(Component& host, SignInCallback callback) {
    StartSignIn(host, false, std::move(callback));
}

void GoogleLoginProvider::StartSignIn(Component& host, bool silent, SignInCallback callback) {
    // This check also covers a null config, which the bridge path below dereferences. It comes
    // before the choice of route, so the stub is not reached without a client id either.
    if (!IsAvailable()) {
        PlatformSignInResult failed;
        failed.ErrorMessage = "Google Web Client ID is not configured.";
        if (callback) callback(&failed);
        return;
    }
    if (!UsesNativeBridge()) {
        if (silent)
            editorStub.TrySilentSignIn(host, std::move(callback));
        else
            editorStub.SignInInteractively(host, std::move(callback));
        return;
    }
    Initialize();
    // The same nonce goes to Google and, through the capture, into the result, because the game
    // server receives it next to the identity token.
    const std::string nonce = GoogleIdSignInBridge::GenerateNonce();
    GoogleIdSignInBridge::EnsureInstance().BeginSignIn(
        config->googleWebClientId, nonce, silent,
        [nonce, callback = std::move(callback)](const GoogleSignInBridgeResult* answer) {
            PlatformSignInResult result;
            if (!answer) {
                result.ErrorMessage = "Google sign-in returned no result.";
            } else {
                result.Success = answer->success;
                result.UserCancelled = answer->userCancelled;
                result.NoCredentialAvailable = answer->noCredentialAvailable;
                result.ErrorMessage = answer->errorMessage;
                result.IdToken = answer->idToken;
                result.DisplayName = answer->displayName;
                result.Nonce = nonce;
            }
            if (callback) callback(&result);
        });
}

void GoogleLoginProvider::SignOut(Component& host, SignOutCallback callback) {
    if (!UsesNativeBridge()) {
        editorStub.SignOut(host, std::move(callback));
        return;
    }
    Initialize();
    GoogleIdSignInBridge::EnsureInstance().ClearCredentialState(std::move(callback));
}

}  // namespace Kelto
