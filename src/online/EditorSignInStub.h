#pragma once
// EditorSignInStub: the desktop's stand-in for Google sign-in. It answers at once with the
// development identity token of the local configuration ("editorFakeIdToken"), which the local
// game server accepts; without one it reports that no credential is available. Sign-out always
// succeeds. Never used where the host's credential bridge exists. Main thread only.
#include "online/GoogleSdkLocalConfig.h"
#include "online/ILoginProvider.h"

#include <memory>

namespace Kelto {

class EditorSignInStub final : public ILoginProvider {
public:
    static constexpr const char* EditorNonce = "editor-nonce";

    explicit EditorSignInStub(std::shared_ptr<const GoogleSdkLocalConfig> config);

    bool IsAvailable() const override { return true; }
    void Initialize() override {}
    void TrySilentSignIn(Component& host, SignInCallback callback) override;
    void SignInInteractively(Component& host, SignInCallback callback) override;
    void SignOut(Component& host, SignOutCallback callback) override;

private:
    void Answer(const SignInCallback& callback) const;
    std::shared_ptr<const GoogleSdkLocalConfig> config;
};

}  // namespace Kelto
