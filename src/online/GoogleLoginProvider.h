#pragma once
// GoogleLoginProvider: Google sign-in for the start-up flow. Where the host application exists
// (HostBridge present) it signs in through GoogleIdSignInBridge with a
// fresh nonce per attempt; on the desktop, which has no bridge, it logs one warning and uses
// the development EditorSignInStub built from the same configuration. A missing web client id
// fails at once with "Google Web Client ID is not configured.". Main thread only.
#include "online/EditorSignInStub.h"
#include "online/GoogleSdkLocalConfig.h"
#include "online/ILoginProvider.h"

#include <memory>

namespace Kelto {

class GoogleIdSignInBridge;

class GoogleLoginProvider final : public ILoginProvider {
public:
    explicit GoogleLoginProvider(std::shared_ptr<const GoogleSdkLocalConfig> config);

    bool IsAvailable() const override;
    void Initialize() override;
    void TrySilentSignIn(Component& host, SignInCallback callback) override;
    void SignInInteractively(Component& host, SignInCallback callback) override;
    void SignOut(Component& host, SignOutCallback callback) override;

    // True when sign-ins go to the host's bridge rather than the development stub.
    static bool UsesNativeBridge();

private:
    void StartSignIn(Component& host, bool silent, SignInCallback callback);

    std::shared_ptr<const GoogleSdkLocalConfig> config;
    EditorSignInStub editorStub;
};

}  // namespace Kelto
