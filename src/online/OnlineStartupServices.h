#pragma once
// OnlineStartupServices: the online side of the boot's start-up seam (StartupServices): the
// loading view and the online start-up flow. Owned by GoogleSdkBootstrapFlow, which installs
// it while it lives. No advertisement player here (that belongs to the platform bridge).
// Main thread only.
#include "shell/StartupServices.h"

namespace Kelto {

class GoogleSdkBootstrapFlow;

class OnlineStartupServices final : public IStartupServices {
public:
    explicit OnlineStartupServices(GoogleSdkBootstrapFlow& flow) : flow(flow) {}

    bool OpenLoadingView() override;
    void SetLoadingProgress(float progress) override;
    void SetLoadingStatus(const std::string& text) override;
    void CloseLoadingView() override;
    void BeginBootstrap(std::function<void()> completed) override;
    std::string StoredSessionUserId() override;

private:
    GoogleSdkBootstrapFlow& flow;
};

}  // namespace Kelto
