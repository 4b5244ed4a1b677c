#pragma once
// GoogleSdkBootstrapFlow: the conductor of the online services. At start-up it loads the legal
// bundle, signs the player in to Google (silently, else on the sign-in screen after consent),
// trades the identity for a game-server session, runs the cloud save's initial sync, and only
// then runs the completion actions that enter the game; the loading view shows each step. A
// sign-in that cannot complete blocks on the loading view's error panel with a retry. With
// incomplete online settings it completes at once and the game plays offline. Afterwards it
// serves gift-code redemption (one repeat after an HTTP 401), sign-out / account switching
// (which restart the boot), forwards cloud-save notices, and saves at pause and quit.
//
// One instance per process on the persistent object "GoogleSdkBootstrapFlow" (placed in the
// boot scene, or made by EnsureInstance); a second such object destroys itself. While alive it
// is the registered flow of GoogleSdkRuntime and the boot's StartupServices. Sign-ins are
// serialized by authFlowRunning. Failures are values and log lines; no token, nonce or identity
// token is ever logged. The flow itself leaves the profile alone; its cloud save and reward
// service write it. Main thread; network is polled.
#include "online/CloudSaveService.h"
#include "online/CloudSaveSync.h"
#include "online/GameServerApi.h"
#include "online/GoogleSdkLocalConfig.h"
#include "online/GoogleSdkRuntime.h"
#include "online/ILegalLocaleProvider.h"
#include "online/ILoginProvider.h"
#include "online/JwtSession.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "online/KeltoRewardAdapter.h"
#include "online/OnlineStartupServices.h"
#include "online/RewardService.h"
#include "platform/core/Component.h"
#include "platform/host/AppLifecycle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelto {

class LoginGateway;

class GoogleSdkBootstrapFlow final : public Component,
                                     public IBootstrapFlow,
                                     public IAppLifecycleListener {
public:
    static constexpr const char* ObjectName = "GoogleSdkBootstrapFlow";
    static constexpr int64_t JwtRefreshWindowSeconds = 3600;
    // An account reset starts the run again from the boot scene.
    static constexpr const char* RestartScene = "Boot";
    using Bundle = std::optional<LoginLegalBundleResponseData>;
    using RedeemCallback = std::function<void(const ServiceResult<RedeemResponseData>&)>;
    using MessageCallback = std::function<void(bool success, const std::string& message)>;

    static GoogleSdkBootstrapFlow& EnsureInstance();
    static GoogleSdkBootstrapFlow* Instance();
    static void Reset();

    void BeginBootstrap(std::function<void()> onCompleted);

    bool CanUseOnlineFeatures() const override;
    bool IsBootstrapCompleted() const override { return bootstrapCompleted; }
    void MarkCloudSaveDirty(const std::string& reason) override;
    void SaveCloudSaveNow(const std::string& reason) override;
    void Redeem(const std::string& code, MessageCallback callback) override;
    void RedeemDetailed(const std::string& code, RedeemCallback callback) override;
    void SignOut(MessageCallback callback) override { AccountReset(std::move(callback)); }
    void SwitchAccount(MessageCallback callback) override { AccountReset(std::move(callback)); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The localized text of a key, empty when the table has none (answers the key itself).
    static std::string GetLocalizedText(const std::string& key);
    static std::string BuildLocalizedMessage(const std::string& key, const std::string& fallback);

    bool Initialized() const { return initialized; }
    bool BootstrapStarted() const { return bootstrapStarted; }
    bool AuthFlowRunning() const { return authFlowRunning; }
    const std::string& BootstrapFatalMessage() const { return bootstrapFatalMessage; }
    size_t PendingCompletions() const { return pendingBootstrapCompleted.size(); }
    JwtSession* Session() const { return jwtSession.get(); }
    // The flow's own cloud save (null before initialization).
    CloudSaveService* CloudSave() const { return cloudSaveService.get(); }

    const char* TypeName() const override { return "GoogleSdkBootstrapFlow"; }
    void Awake() override;
    void OnDestroy() override;

private:
    struct SignInWait;

    void InitializeOnce();
    void UpdateLoading(float progress, const std::string& statusKey);
    void ShowBlockingLoadingError(const std::string& message);
    void RetryBootstrap();
    void AccountReset(MessageCallback callback);
    bool HasOnlineConfig() const;

    Routine StartupRoutine();
    Routine EnsureSessionReady(bool allowInteractive, bool requireFreshGoogleAuth, bool* ready);
    Routine SilentSignIn(std::shared_ptr<const Bundle> bundle, bool* success);
    Routine InteractiveSignInWait(std::shared_ptr<const Bundle> bundle, std::string legalStatus,
                                  bool* success);
    Routine InteractiveAttempt(std::shared_ptr<const Bundle> bundle,
                               std::shared_ptr<SignInWait> wait);
    Routine AuthenticateWithGameServer(PlatformSignInResult signIn,
                                       std::shared_ptr<const Bundle> bundle, bool* success);
    Routine RedeemRoutine(std::string code, RedeemCallback callback);
    Routine AccountResetRoutine(MessageCallback callback);

    std::shared_ptr<const GoogleSdkLocalConfig> config;
    std::shared_ptr<JwtSession> jwtSession;
    std::unique_ptr<GameServerApi> gameServerApi;
    std::unique_ptr<ILoginProvider> loginProvider;
    std::unique_ptr<ILegalLocaleProvider> legalLocaleProvider;
    KeltoRewardAdapter rewardAdapter;
    std::unique_ptr<RewardService> rewardService;
    KeltoCloudSaveAdapter cloudSaveAdapter;
    std::unique_ptr<CloudSaveService> cloudSaveService;
    std::optional<CloudSaveSync::Installation> cloudSaveInstallation;

    bool initialized = false;
    bool bootstrapStarted = false;
    bool bootstrapCompleted = false;
    bool authFlowRunning = false;
    bool interactiveAuthFatal = false;
    bool isInstance = false;
    std::vector<std::function<void()>> pendingBootstrapCompleted;
    std::string bootstrapFatalMessage;

    OnlineStartupServices startupServices{*this};
    std::optional<StartupServices::Installation> startupInstallation;
};

}  // namespace Kelto
