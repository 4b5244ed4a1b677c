/*
 * Signs the player in, runs start-up, and serves redemptions and account resets from one object.
 * BeginBootstrap queues the caller's action and starts StartupRoutine, which gets a session, syncs
 * the cloud save and runs the queue. EnsureSessionReady loads the legal bundle, then reuses the
 * token, signs in silently or shows LoginGateway; both kinds of sign-in end in
 * AuthenticateWithGameServer, which stores the session. authFlowRunning keeps sign-ins apart, and
 * routines report through bool pointers that must outlive them. InitializeOnce has to run before
 * the services are used.
 */
#include "online/GoogleSdkBootstrapFlow.h"

#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "online/GoogleLoginProvider.h"
#include "online/KeltoLegalLocaleProvider.h"
#include "online/LoadingView.h"
#include "online/LogText.h"
#include "online/LoginGateway.h"
#include "online/LoginLegalConsentStore.h"
#include "online/PlatformNetworkClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <cctype>

namespace Kelto {
namespace {

using K = CustomLanguageKey;

Handle<GoogleSdkBootstrapFlow>& InstanceSlot() {
    static Handle<GoogleSdkBootstrapFlow> slot;
    return slot;
}
[[maybe_unused]] const bool joined =
    StaticState::Join("GoogleSdkBootstrapFlow", &GoogleSdkBootstrapFlow::Reset);

using LogText::OrEmpty;
constexpr auto TF = &LogText::Bool;

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first, so std::equal does not read past the end of b. The casts
    // matter because std::tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives null both for a missing pointer and for a bundle without content, so the consent store
// sees one form of "no bundle".
const LoginLegalBundleResponseData* Ptr(
    const std::shared_ptr<const GoogleSdkBootstrapFlow::Bundle>& b) {
    return b && b->has_value() ? &**b : nullptr;
}

// A cancellation alone can be tried again; anything the provider cannot get past cannot.
bool IsUnrecoverable(const PlatformSignInResult* r) {
    if (!r) return true;
    if (r->NoCredentialAvailable) return true;
    // A missing credential was handled above and so outweighs a cancellation. Of the rest, a
    // failure with an error text is final, while a cancellation, or a failure without text, leaves
    // the login screen open for another try.
    return !r->UserCancelled && !r->ErrorMessage.empty();
}

// Waits below capture raw pointers to state the routine's frame keeps alive: this compiler
// destroys the temporaries of a co_await expression twice, so a lambda holding a shared_ptr
// there would release its object early.

// A provider answer, kept alive for callbacks that come after their routine has gone.
struct SignInAnswer {
    // Kept apart from result because the provider may answer with null: done is then true while
    // result stays empty.
    bool done = false;
    std::optional<PlatformSignInResult> result;
};

}  // namespace

// Shared by one showing of the login screen and the attempts started from it. ended releases the
// waiting routine and blocks further presses, success counts only once ended is true, and
// attemptRunning turns away a press during an attempt.
struct GoogleSdkBootstrapFlow::SignInWait {
    bool ended = false;
    bool success = false;
    bool attemptRunning = false;
};

GoogleSdkBootstrapFlow* GoogleSdkBootstrapFlow::Instance() {
    GoogleSdkBootstrapFlow* f = InstanceSlot().Get();
    return f && !f->IsDestroying() ? f : nullptr;
}

void GoogleSdkBootstrapFlow::Reset() {
    InstanceSlot().Reset();
}

GoogleSdkBootstrapFlow& GoogleSdkBootstrapFlow::EnsureInstance() {
    if (GoogleSdkBootstrapFlow* f = Instance()) return *f;
    GameObject* object = GameObject::Create(ObjectName);
    return object->AddComponent<GoogleSdkBootstrapFlow>();
}

void GoogleSdkBootstrapFlow::Awake() {
    if (Instance() && Instance() != this) {
        // The boot scene runs again after an account reset; the first flow stays.
        GameObject::Destroy(&gameObject());
        return;
    }
    InstanceSlot() = this;
    // Marks the flow that made the registrations below. A duplicate turned away above keeps false,
    // so its OnDestroy does not undo those of the first flow.
    isInstance = true;
    if (!gameObject().Parent()) GameObject::DontDestroyOnLoad(&gameObject());
    GoogleSdkRuntime::Register(this);
    AppLifecycle::AddListener(this);
    // A service installed before the boot (a test, a tool) keeps its place.
    if (!StartupServices::IsInstalled()) startupInstallation.emplace(&startupServices);
    InitializeOnce();
}

void GoogleSdkBootstrapFlow::OnDestroy() {
    if (!isInstance) return;
    // The installations were given pointers to members of this object, so they are dropped before
    // those members go. If another service was already in place the optional is empty and the
    // reset does nothing.
    startupInstallation.reset();
    cloudSaveInstallation.reset();
    AppLifecycle::RemoveListener(this);
    GoogleSdkRuntime::Unregister(this);
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

bool GoogleSdkBootstrapFlow::HasOnlineConfig() const {
    return config && config->HasGoogleClientConfig() && config->HasGameServerConfig();
}

// Builds the services in order of need: the config first, because the others take it, then the
// session that GameServerApi shares, and the API before the cloud save that refers to it. Later
// calls return at once, so the config is loaded once per flow.
void GoogleSdkBootstrapFlow::InitializeOnce() {
    if (initialized) return;
    config = std::make_shared<const GoogleSdkLocalConfig>(GoogleSdkLocalConfig::Load());
    jwtSession = std::make_shared<JwtSession>(JwtSession::Load());
    auto transport = std::make_shared<PlatformNetworkClient>(config->trustedCertificateFile);
    gameServerApi = std::make_unique<GameServerApi>(config, transport, jwtSession);
    loginProvider = std::make_unique<GoogleLoginProvider>(config);
    legalLocaleProvider = std::make_unique<KeltoLegalLocaleProvider>();
    rewardService = std::make_unique<RewardService>(rewardAdapter);
    cloudSaveService =
        std::make_unique<CloudSaveService>(*gameServerApi, cloudSaveAdapter, *config);
    cloudSaveService->SetSessionCheck([this] { return CanUseOnlineFeatures(); });
    // A cloud save installed before the boot (a test's recorder) keeps its place.
    if (!CloudSaveSync::IsInstalled()) cloudSaveInstallation.emplace(cloudSaveService.get());
    // Set before the offline return, so later calls do not rebuild the services while others refer
    // to them.
    initialized = true;
    // Offline there is no sign-in, so no screen to make.
    if (!HasOnlineConfig()) return;
    if (LoginGateway* gateway = LoginGateway::EnsureInstance()) {
        gateway->SetClientPolicy(config->allowLoginWhenNoLegalDocument,
                                 config->requireAgreementCheckbox);
    }
}

std::string GoogleSdkBootstrapFlow::GetLocalizedText(const std::string& key) {
    const std::string text = ConfigCtrl::GetStringByKey(key);
    // A text equal to its own key is taken as a missing translation and returned empty, so the
    // player does not see a raw key.
    return text == key ? std::string() : text;
}

std::string GoogleSdkBootstrapFlow::BuildLocalizedMessage(const std::string& key,
                                                          const std::string& fallback) {
    std::string text = GetLocalizedText(key);
    return text.empty() ? fallback : text;
}

// Without a loading view this does nothing, so the sign-in routines can also run for a redemption
// or behind the login screen. An empty key moves the bar and leaves the status text alone.
void GoogleSdkBootstrapFlow::UpdateLoading(float progress, const std::string& statusKey) {
    LoadingView* view = LoadingView::Instance();
    if (!view) return;
    view->SetProgress(progress);
    if (!statusKey.empty()) view->SetStatusText(GetLocalizedText(statusKey));
}

bool GoogleSdkBootstrapFlow::CanUseOnlineFeatures() const {
    return jwtSession && jwtSession->HasValidToken();
}

// After a completed start-up the action runs at once, before this returns. Earlier it joins the
// queue, and a run in progress will serve it. A failed run clears bootstrapStarted, so a further
// call starts a new one.
void GoogleSdkBootstrapFlow::BeginBootstrap(std::function<void()> onCompleted) {
    InitializeOnce();
    if (bootstrapCompleted) {
        if (onCompleted) onCompleted();
        return;
    }
    if (onCompleted) pendingBootstrapCompleted.push_back(std::move(onCompleted));
    if (!bootstrapStarted) StartRoutine(StartupRoutine());
}

// One start-up run. With a silent sign-in the bar goes 0.24, 0.34, 0.4, 0.46 and 0.6 while the
// session is made, then 0.72, 0.86 and 0.94 around the cloud sync, and 0.98 before the game is
// entered.
Routine GoogleSdkBootstrapFlow::StartupRoutine() {
    bootstrapStarted = true;
    bootstrapFatalMessage.clear();
    interactiveAuthFatal = false;
    loginProvider->Initialize();
    UpdateLoading(0.24f, K::LoadingStatusCheckingGoogle);

    bool authReady = false;
    co_await EnsureSessionReady(true, true, &authReady);
    // A missing session stops start-up only where online play is configured. Without that
    // configuration EnsureSessionReady returns false at once and the game goes on offline. On the
    // error path the queued actions stay for the retry.
    if (!authReady && HasOnlineConfig()) {
        bootstrapCompleted = false;
        ShowBlockingLoadingError(bootstrapFatalMessage);
        bootstrapStarted = false;
        co_return;
    }

    UpdateLoading(0.72f, K::LoadingStatusPreparingServices);
    if (jwtSession->HasValidToken()) {
        UpdateLoading(0.86f, K::LoadingStatusSyncingAccount);
        // Shared with the callback, so one that comes after this routine has ended still has a
        // valid flag to write to.
        auto synced = std::make_shared<bool>(false);
        CloudSaveSync::Get().TryInitialSync(*this, [synced] { *synced = true; });
        co_await Until([flag = synced.get()] { return *flag; });
        UpdateLoading(0.94f, K::LoadingStatusFinalizing);
    }

    UpdateLoading(0.98f, K::LoadingStatusEnteringGame);
    // Set before the actions run, so an action that calls BeginBootstrap again is answered at once
    // instead of being queued with no run to serve it.
    bootstrapCompleted = true;
    bootstrapFatalMessage.clear();
    if (LoginGateway* gateway = LoginGateway::Instance()) gateway->Hide();

    std::vector<std::function<void()>> actions;
    // The swap empties the member first, so each action runs once and changes to the queue made by
    // an action do not disturb the loop.
    actions.swap(pendingBootstrapCompleted);
    for (auto& action : actions) {
        if (action) action();
    }
}

// Sets *ready when a usable session exists. allowInteractive permits the login screen;
// requireFreshGoogleAuth refuses to settle for a stored token. Start-up passes true for both,
// while a redemption first passes true and false and so keeps a token that is valid and not due
// for refresh. ready must point to a variable that lives until the routine ends, as the callers'
// locals do.
Routine GoogleSdkBootstrapFlow::EnsureSessionReady(bool allowInteractive,
                                                   bool requireFreshGoogleAuth, bool* ready) {
    *ready = false;
    if (!HasOnlineConfig()) co_return;
    // The wait comes before the token check, so a redemption that arrives during another sign-in
    // can use the session that one produces.
    co_await Until([this] { return !authFlowRunning; });

    UpdateLoading(0.34f, K::LoadingStatusFetchingLegal);
    using LegalResult = ServiceResult<LoginLegalBundleResponseData>;
    auto legal = std::make_shared<std::optional<LegalResult>>();
    auto answered = std::make_shared<bool>(false);
    const std::string locale =
        legalLocaleProvider ? legalLocaleProvider->GetLegalLocale() : std::string("en-US");
    gameServerApi->GetLoginLegalBundle(*this, locale, [legal, answered](LegalResult r) {
        *legal = std::move(r);
        *answered = true;
    });
    co_await Until([flag = answered.get()] { return *flag; });
    // Another routine may have taken sign-in while the bundle loaded.
    co_await Until([this] { return !authFlowRunning; });

    const bool loaded = legal->has_value() && (*legal)->Success;
    if (legal->has_value() && !loaded) {
        const LegalResult& r = **legal;
        Log::Warning(
            "GoogleSdkBootstrapFlow: legal bundle load failed statusCode={} error={} rawBody={}",
            r.StatusCode, OrEmpty(r.ErrorMessage),
            r.RawBody.empty() ? "<empty>" : GameServerApi::SanitizeJson(r.RawBody));
    }
    // A failed load gives an empty bundle, not a null pointer, because later steps dereference it
    // without asking.
    auto bundle = std::make_shared<const Bundle>(loaded ? (*legal)->Data : std::nullopt);
    std::string legalStatusMessage;
    if (!loaded) {
        // The policy decides what happens without terms. If it forbids sign-in, the reason is kept
        // for StartupRoutine to show and *ready stays false. If it allows it, the flow goes on
        // with an empty bundle and the login screen shows the load failure as its status.
        if (!config->allowLoginWhenNoLegalDocument) {
            bootstrapFatalMessage = BuildLocalizedMessage(
                K::GoogleLoginLegalFailed, "Unable to load the latest terms. Please try again.");
            co_return;
        }
        if (legal->has_value()) legalStatusMessage = GetLocalizedText(K::GoogleLoginLegalFailed);
    }

    if (LoginLegalConsentStore::IsAccepted(Ptr(bundle))) {
        // A token that is still valid but due for refresh within the window does not pass, and a
        // new sign-in follows.
        if (!requireFreshGoogleAuth && jwtSession->HasValidToken() &&
            !jwtSession->ShouldRefreshToken(JwtRefreshWindowSeconds)) {
            *ready = true;
            co_return;
        }
        // No co_await lies between the last wait on this flag and this line, so on the main thread
        // no other routine can claim it in between. A suspension added there would allow two
        // sign-ins at once.
        authFlowRunning = true;
        bool success = false;
        co_await SilentSignIn(bundle, &success);
        // Any silent failure leads here, a refusal by the game server included. The flag stays set
        // across both steps, so no other sign-in starts between them.
        if (!success && allowInteractive)
            co_await InteractiveSignInWait(bundle, legalStatusMessage, &success);
        authFlowRunning = false;
        *ready = success;
        co_return;
    }
    // Terms not yet accepted need the login screen, so a caller that forbids it gets false without
    // an attempt.
    if (!allowInteractive) co_return;
    authFlowRunning = true;
    bool success = false;
    co_await InteractiveSignInWait(bundle, legalStatusMessage, &success);
    authFlowRunning = false;
    *ready = success;
}

Routine GoogleSdkBootstrapFlow::SilentSignIn(std::shared_ptr<const Bundle> bundle, bool* success) {
    *success = false;
    UpdateLoading(0.4f, K::LoadingStatusCheckingGoogle);
    auto answer = std::make_shared<SignInAnswer>();
    loginProvider->TrySilentSignIn(*this, [answer](const PlatformSignInResult* r) {
        if (r) answer->result = *r;
        answer->done = true;
    });
    co_await Until([a = answer.get()] { return a->done; });
    if (answer->result && answer->result->Success)
        co_await AuthenticateWithGameServer(*answer->result, bundle, success);
}

// Shows the login screen and waits until an attempt settles the matter or the screen disappears.
// Presses start InteractiveAttempt, which reports through the shared wait. When it ends without
// success, bootstrapFatalMessage holds the reason, set here or by the attempt.
Routine GoogleSdkBootstrapFlow::InteractiveSignInWait(std::shared_ptr<const Bundle> bundle,
                                                      std::string legalStatus, bool* success) {
    *success = false;
    interactiveAuthFatal = false;
    LoginGateway* gateway = LoginGateway::EnsureInstance();
    const std::string unavailable =
        BuildLocalizedMessage(K::LoadingErrorMessage, "Login UI is unavailable. Please try again.");
    if (!gateway) {
        bootstrapFatalMessage = unavailable;
        co_return;
    }
    // The screen may be newer than the one InitializeOnce set up, so it gets the policy again
    // before it is shown.
    gateway->SetClientPolicy(config->allowLoginWhenNoLegalDocument,
                             config->requireAgreementCheckbox);
    LoadingView::CloseView();
    gateway->SetLegalBundle(*bundle);
    auto wait = std::make_shared<SignInWait>();
    gateway->Show(
        [this, bundle, wait] {
            // The screen asks only when sign-in is allowed; one attempt at a time.
            if (wait->ended || wait->attemptRunning) return;
            wait->attemptRunning = true;
            StartRoutine(InteractiveAttempt(bundle, wait));
        },
        legalStatus);

    co_await Until([w = wait.get()] { return w->ended || !LoginGateway::Instance(); });
    if (!wait->ended) {
        // The screen went away with its scene before the player signed in.
        bootstrapFatalMessage = unavailable;
        co_return;
    }
    if (LoginGateway* g = LoginGateway::Instance()) g->Hide();
    if (!wait->success) co_return;
    // A sign-in during start-up goes back to the loading view; a later one (a redemption) has
    // none to go back to.
    if (!bootstrapCompleted) LoadingView::OpenView();
    UpdateLoading(0.6f, K::GoogleLoginStatusSuccess);
    *success = true;
}

// Serves one press of the sign-in button: the provider first, then the game server. A full sign-in
// or an unrecoverable provider answer ends the wait. If Google accepts but the game server
// refuses, neither holds and the screen stays for another press.
Routine GoogleSdkBootstrapFlow::InteractiveAttempt(std::shared_ptr<const Bundle> bundle,
                                                   std::shared_ptr<SignInWait> wait) {
    auto answer = std::make_shared<SignInAnswer>();
    loginProvider->SignInInteractively(*this, [answer](const PlatformSignInResult* r) {
        if (r) answer->result = *r;
        answer->done = true;
    });
    co_await Until([a = answer.get()] { return a->done; });

    bool ok = false;
    const PlatformSignInResult* result = answer->result ? &*answer->result : nullptr;
    if (result && result->Success) {
        bool authed = false;
        co_await AuthenticateWithGameServer(*result, bundle, &authed);
        // The screen is looked up again after each wait because it may have gone with its scene. A
        // refusal clears the busy state for a new try; after a success InteractiveSignInWait hides
        // the screen.
        if (LoginGateway* g = LoginGateway::Instance()) {
            if (authed)
                g->SetStatusByKey(K::GoogleLoginStatusSuccess);
            else
                g->SetBusy(false);
        }
        ok = authed;
    } else {
        if (LoginGateway* g = LoginGateway::Instance()) {
            g->SetStatusByKey(result && result->UserCancelled ? K::GoogleLoginStatusCanceled
                                                              : K::GoogleLoginStatusFailed);
            g->SetBusy(false);
        }
        if (IsUnrecoverable(result)) {
            interactiveAuthFatal = true;
            bootstrapFatalMessage =
                BuildLocalizedMessage(K::GoogleLoginStatusFailed,
                                      "Google sign-in is unavailable in the current environment.");
        }
    }
    // Clearing this without setting ended is what lets the next press through.
    wait->attemptRunning = false;
    if (ok || interactiveAuthFatal) {
        wait->success = ok;
        wait->ended = true;
    }
}

// Trades a Google identity for a game server session. signIn is taken by value, so the routine's
// frame owns its copy across the wait. On a refusal *success stays false.
Routine GoogleSdkBootstrapFlow::AuthenticateWithGameServer(PlatformSignInResult signIn,
                                                           std::shared_ptr<const Bundle> bundle,
                                                           bool* success) {
    *success = false;
    // Read at this point, not when the bundle was loaded, because the player may have accepted the
    // terms on the login screen since then.
    const bool acceptedTerms = LoginLegalConsentStore::IsAccepted(Ptr(bundle));
    UpdateLoading(0.46f, K::LoadingStatusVerifyingLogin);
    // Identity token and nonce are credentials: their lengths only.
    Log::Info(
        "GoogleSdkBootstrapFlow: AuthenticateWithGameServer tokenLength={} nonceLength={} "
        "displayName={} acceptedTerms={}",
        signIn.IdToken.size(), signIn.Nonce.size(), OrEmpty(signIn.DisplayName), TF(acceptedTerms));

    GoogleAuthRequest request;
    request.id_token = signIn.IdToken;
    request.nonce = signIn.Nonce;
    request.display_name = signIn.DisplayName;
    request.accepted_terms = acceptedTerms;
    using AuthResult = ServiceResult<AuthResponseData>;
    auto reply = std::make_shared<std::optional<AuthResult>>();
    gameServerApi->AuthenticateWithGoogle(*this, request,
                                          [reply](AuthResult r) { *reply = std::move(r); });
    co_await Until([r = reply.get()] { return r->has_value(); });
    const AuthResult& r = **reply;
    Log::Info("GoogleSdkBootstrapFlow: /auth/google success={} statusCode={} error={} rawBody={}",
              TF(r.Success), r.StatusCode, OrEmpty(r.ErrorMessage),
              GameServerApi::SanitizeJson(r.RawBody));

    // A reply marked as a success but without data holds no session to store, so it takes the
    // failure path.
    if (r.Success && r.Data) {
        jwtSession->UpdateFromAuth(&*r.Data);
        if (!jwtSession->Save())
            Log::Warning(
                "GoogleSdkBootstrapFlow: the session could not be stored; signed in "
                "for this run only");
        UpdateLoading(0.6f, K::GoogleLoginStatusSuccess);
        *success = true;
        co_return;
    }
    const bool termsMissing = EqualsIgnoringCase(r.ErrorMessage, "terms_not_accepted");
    if (termsMissing) {
        Log::Warning(
            "GoogleSdkBootstrapFlow: server requires legal consent, resetting local consent "
            "state.");
        // With the consent withdrawn, the next EnsureSessionReady goes to the login screen instead
        // of repeating a silent sign-in the server would refuse again.
        LoginLegalConsentStore::SetAccepted(Ptr(bundle), false);
        if (LoginGateway* g = LoginGateway::EnsureInstance()) g->SetLegalBundle(*bundle);
    }
    if (LoginGateway* g = LoginGateway::Instance(); g && g->IsVisible()) {
        g->SetStatusByKey(termsMissing ? K::GoogleLoginStatusPrompt : K::GoogleLoginStatusFailed);
    }
}

void GoogleSdkBootstrapFlow::ShowBlockingLoadingError(const std::string& message) {
    LoadingView* view = LoadingView::OpenView();
    if (!view) return;
    view->SetStatusText(BuildLocalizedMessage(K::LoadingDefaultStatus, "Loading"));
    // The message is empty when the session failed without a recorded reason, for example after an
    // attempt that left no text; a general one is shown then.
    const std::string text =
        message.empty()
            ? BuildLocalizedMessage(K::LoadingErrorMessage, "Unable to continue. Please try again.")
            : message;
    view->ShowError(
        text, [this] { RetryBootstrap(); }, nullptr);
}

void GoogleSdkBootstrapFlow::RetryBootstrap() {
    bootstrapStarted = false;
    bootstrapFatalMessage.clear();
    interactiveAuthFatal = false;
    if (LoadingView* view = LoadingView::OpenView()) {
        view->SetProgress(0);
        view->SetStatusText(BuildLocalizedMessage(K::LoadingStatusInitializing, "Initializing"));
    }
    // The completion actions stay queued: the game enters when this run completes.
    StartRoutine(StartupRoutine());
}

void GoogleSdkBootstrapFlow::MarkCloudSaveDirty(const std::string& reason) {
    CloudSaveSync::Get().MarkDirty(*this, reason, CanUseOnlineFeatures());
}

void GoogleSdkBootstrapFlow::SaveCloudSaveNow(const std::string& reason) {
    // Goes through CloudSaveSync::Get() and not cloudSaveService, so a service installed before
    // the boot receives the save.
    CloudSaveSync::Get().SaveNow(*this, reason, CanUseOnlineFeatures());
}

void GoogleSdkBootstrapFlow::OnApplicationPause(bool paused) {
    // Saves on the way into the background, not on the return, because a mobile system may end a
    // paused app without a quit call.
    if (paused) SaveCloudSaveNow("application_pause");
}

void GoogleSdkBootstrapFlow::OnApplicationQuit() {
    SaveCloudSaveNow("application_quit");
}

void GoogleSdkBootstrapFlow::RedeemDetailed(const std::string& code, RedeemCallback callback) {
    InitializeOnce();
    StartRoutine(RedeemRoutine(code, std::move(callback)));
}

// Ends with one callback, for an empty code, a missing session or the server's reply. The two
// local failures use status 0, which no HTTP reply has. code and callback are held by value
// because the routine can outlast its caller.
Routine GoogleSdkBootstrapFlow::RedeemRoutine(std::string code, RedeemCallback callback) {
    using Result = ServiceResult<RedeemResponseData>;
    if (code.empty()) {
        if (callback) callback(Result::Fail("Redeem code cannot be empty.", 0, ""));
        co_return;
    }
    bool ready = false;
    co_await EnsureSessionReady(true, false, &ready);
    if (!ready) {
        if (callback) callback(Result::Fail("Login is required before redeeming.", 0, ""));
        co_return;
    }
    auto reply = std::make_shared<std::optional<Result>>();
    gameServerApi->Redeem(*this, RedeemRequest{code}, [reply](Result r) { *reply = std::move(r); });
    co_await Until([r = reply.get()] { return r->has_value(); });

    // There is one retry at most. A second 401 goes to the callback as it is, and if the new
    // sign-in fails, the first reply does.
    if ((*reply)->StatusCode == 401) {
        // The session was refused (and cleared): sign in afresh and ask once more.
        bool again = false;
        co_await EnsureSessionReady(true, true, &again);
        if (again) {
            auto retry = std::make_shared<std::optional<Result>>();
            gameServerApi->Redeem(*this, RedeemRequest{code},
                                  [retry](Result r) { *retry = std::move(r); });
            co_await Until([r = retry.get()] { return r->has_value(); });
            *reply = std::move(*retry);
        }
    }
    if (callback) callback(**reply);
}

void GoogleSdkBootstrapFlow::Redeem(const std::string& code, MessageCallback callback) {
    RedeemDetailed(code, [this, callback](const ServiceResult<RedeemResponseData>& r) {
        if (!callback) return;
        if (!r.Success) {
            callback(false, r.ErrorMessage.empty() ? "Redeem request failed." : r.ErrorMessage);
            return;
        }
        const nlohmann::json reward = r.Data ? r.Data->reward : nlohmann::json();
        if (rewardService->ApplyReward(reward)) {
            // The save follows a reward that was applied, so it can include it; a payload
            // ApplyReward turns down is reported as a failure and triggers no save here.
            SaveCloudSaveNow("redeem_reward");
            callback(true, "");
        } else {
            callback(false, "Redeem reward payload is invalid.");
        }
    });
}

void GoogleSdkBootstrapFlow::AccountReset(MessageCallback callback) {
    InitializeOnce();
    // A running sign-in could store a new session after the reset had cleared the old one, so the
    // reset is refused at once instead of waiting.
    if (authFlowRunning) {
        if (callback) callback(false, "Authentication is busy. Please try again.");
        return;
    }
    StartRoutine(AccountResetRoutine(std::move(callback)));
}

// Signs out at the provider before touching local state, so a failed sign-out leaves the stored
// session and the current scene as they were.
Routine GoogleSdkBootstrapFlow::AccountResetRoutine(MessageCallback callback) {
    loginProvider->Initialize();
    struct Answer {
        bool done = false;
        std::optional<PlatformSignOutResult> result;
    };
    auto answer = std::make_shared<Answer>();
    loginProvider->SignOut(*this, [answer](const PlatformSignOutResult* r) {
        if (r) answer->result = *r;
        answer->done = true;
    });
    co_await Until([a = answer.get()] { return a->done; });
    if (!answer->result || !answer->result->Success) {
        if (callback) {
            callback(false, answer->result && !answer->result->ErrorMessage.empty()
                                ? answer->result->ErrorMessage
                                : "Sign out failed.");
        }
        co_return;
    }
    jwtSession->Clear();
    if (!jwtSession->Save())
        Log::Warning("GoogleSdkBootstrapFlow: the signed-out session was not stored");
    // This object can survive the scene load, so its start-up state is put back by hand. If
    // bootstrapCompleted stayed true, the next BeginBootstrap would skip sign-in and enter the
    // game directly.
    pendingBootstrapCompleted.clear();
    bootstrapStarted = false;
    bootstrapCompleted = false;
    authFlowRunning = false;
    // The caller hears of the success before the scene change is requested, and the restart comes
    // last, once screens and view records are cleared.
    if (callback) callback(true, "");
    if (LoginGateway* g = LoginGateway::Instance()) g->Hide();
    LoadingView::CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene(RestartScene);
}

}  // namespace Kelto
