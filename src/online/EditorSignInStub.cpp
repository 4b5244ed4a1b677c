/*
 * Answers sign-in requests straight from the local configuration: both sign-in paths share Answer,
 * and each callback runs before the call returns.
 */
#include "online/EditorSignInStub.h"

namespace Kelto {

EditorSignInStub::EditorSignInStub(std::shared_ptr<const GoogleSdkLocalConfig> c)
    : config(std::move(c)) {}

void EditorSignInStub::Answer(const SignInCallback& callback) const {
    PlatformSignInResult result;
    // A null configuration is reported the same way as an empty token.
    if (!config || config->editorFakeIdToken.empty()) {
        result.NoCredentialAvailable = true;
        result.ErrorMessage = "Editor fake id token is not configured.";
    } else {
        result.Success = true;
        result.IdToken = config->editorFakeIdToken;
        result.Nonce = EditorNonce;
        result.DisplayName = config->editorFakeDisplayName;
    }
    // The callback receives the address of a local, so the pointer is dead once Answer returns.
    if (callback) callback(&result);
}

void EditorSignInStub::TrySilentSignIn(Component&, SignInCallback callback) {
    Answer(callback);
}

void EditorSignInStub::SignInInteractively(Component&, SignInCallback callback) {
    Answer(callback);
}

void EditorSignInStub::SignOut(Component&, SignOutCallback callback) {
    PlatformSignOutResult result;
    result.Success = true;
    if (callback) callback(&result);
}

}  // namespace Kelto
