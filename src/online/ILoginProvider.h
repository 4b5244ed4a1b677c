#pragma once
// ILoginProvider: how the start-up flow signs the player in to Google and out again. Every
// answer arrives through the callback, exactly once, on the main thread, as a result value
// (Success false with a message and flags on failure). `host` is the object whose routines
// may carry the work. Implementations: GoogleLoginProvider (the credential bridge, or the
// desktop's EditorSignInStub) and test doubles.
#include <functional>
#include <string>

class Component;

namespace Kelto {

struct PlatformSignInResult {
    bool Success = false;
    bool UserCancelled = false;
    bool NoCredentialAvailable = false;
    std::string ErrorMessage;
    std::string IdToken;  // the Google identity token: a credential, never logged
    std::string Nonce;    // sent with the request; never logged
    std::string DisplayName;
};

struct PlatformSignOutResult {
    bool Success = false;
    std::string ErrorMessage;
};

class ILoginProvider {
public:
    using SignInCallback = std::function<void(const PlatformSignInResult*)>;
    using SignOutCallback = std::function<void(const PlatformSignOutResult*)>;

    virtual ~ILoginProvider() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void TrySilentSignIn(Component& host, SignInCallback callback) = 0;
    virtual void SignInInteractively(Component& host, SignInCallback callback) = 0;
    virtual void SignOut(Component& host, SignOutCallback callback) = 0;
};

}  // namespace Kelto
