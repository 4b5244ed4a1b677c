/*
 * Sends sign-in and sign-out requests to the Java credential class and brings its JSON answers
 * back to C++ callbacks. BeginSignIn and ClearCredentialState store the callback, then go through
 * CallBridge; a call that cannot be made completes at once with an error. Otherwise the callback
 * waits until OnGoogleSignInResult or OnGoogleSignOutResult has decoded an answer. Both ways end
 * in CompleteSignIn or CompleteSignOut, which empty the pending slot before calling out. Configure
 * must come before a request if a class other than the default is to be called.
 */
#include "online/GoogleIdSignInBridge.h"

#include "online/LogText.h"
#include "online/WireJson.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

#include <optional>

namespace Kelto {
namespace {

Handle<GoogleIdSignInBridge>& InstanceSlot() {
    static Handle<GoogleIdSignInBridge> slot;
    return slot;
}
[[maybe_unused]] const bool joined =
    StaticState::Join("GoogleIdSignInBridge", &GoogleIdSignInBridge::Reset);

using LogText::OrEmpty;
constexpr auto TF = &LogText::Bool;

// The answer text as a JSON object; nullopt for an empty text or one that does not decode
// (which also logs the warning).
std::optional<nlohmann::json> DecodeAnswer(const std::string& text) {
    // A blank answer returns without a warning here; the callers still report it to their callback
    // as an invalid payload.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    nlohmann::json j;
    std::string error;
    if (!WireJson::TryParse(text, j, error)) {
        Log::Warning("GoogleIdSignInBridge: failed to parse payload. {}", error);
        return std::nullopt;
    }
    if (!j.is_object()) {
        // A literal JSON null is treated like a blank answer and is not logged, while an array,
        // number or string is.
        if (!j.is_null())
            Log::Warning("GoogleIdSignInBridge: failed to parse payload. not an object");
        return std::nullopt;
    }
    return j;
}

// Calls one static method of the Java bridge with the activity first; false with `error` when the
// host is absent (one warning per run) or the call threw.
bool CallBridge(const std::string& nativeClassName, const char* method, HostArgs args,
                std::string& error) {
    IHostBridge& host = HostBridge::Get();
    if (!host.IsPresent()) {
        Host::WarnAbsentOnce("GoogleIdSignInBridge");
        error = "Google credential bridge is not available on this platform.";
        return false;
    }
    try {
        // The Java methods take the activity as their first parameter, so it goes in front of the
        // caller's arguments. Fetching it inside the try turns a HostError from that step into an
        // error text too.
        args.insert(args.begin(), host.CurrentActivity());
        host.CallStatic(nativeClassName, method, args);
        return true;
    } catch (const HostError& e) {
        error = e.what();
        return false;
    }
}

// Strict on type: a missing key, the string "true" or the number 1 all read as false, so only a
// real JSON true can report a success.
bool BoolField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// A missing key or a value of another type, null included, gives an empty string instead of an
// exception.
std::string StringField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

GoogleIdSignInBridge& GoogleIdSignInBridge::EnsureInstance() {
    if (GoogleIdSignInBridge* b = Instance()) return *b;
    GameObject* object = GameObject::Create(BridgeObjectName);
    GameObject::DontDestroyOnLoad(object);
    GoogleIdSignInBridge& bridge = object->AddComponent<GoogleIdSignInBridge>();
    // This class has no Awake to register itself, so the slot is filled here; without it the next
    // call would create a second object under the same name.
    InstanceSlot() = &bridge;
    return bridge;
}

GoogleIdSignInBridge* GoogleIdSignInBridge::Instance() {
    GoogleIdSignInBridge* b = InstanceSlot().Get();
    return b && !b->IsDestroying() ? b : nullptr;
}

void GoogleIdSignInBridge::Reset() {
    InstanceSlot().Reset();
}

void GoogleIdSignInBridge::OnDestroy() {
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

// Base64 turns each 3 bytes into 4 characters, so 24 bytes give 24 / 3 * 4 = 32 with no padding.
// The loop that strips '=' would matter only for a byte count that is not a multiple of 3.
std::string GoogleIdSignInBridge::GenerateNonce() {
    std::string nonce = Base64::Encode(SecureRandom::Bytes(24));
    for (char& c : nonce) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    while (!nonce.empty() && nonce.back() == '=') nonce.pop_back();
    return nonce;
}

std::string GoogleIdSignInBridge::MaskClientId(const std::string& webClientId) {
    if (webClientId.empty()) return "<empty>";
    // An id of exactly 12 characters is shown whole; from 13 on, the rest is replaced by dots.
    if (webClientId.size() > 12) return webClientId.substr(0, 12) + "...";
    return webClientId;
}

// An empty name goes back to the default class, also after another one was set.
void GoogleIdSignInBridge::Configure(const std::string& name) {
    nativeClassName = name.empty() ? DefaultNativeClassName : name;
}

void GoogleIdSignInBridge::BeginSignIn(const std::string& webClientId, const std::string& nonce,
                                       bool silent, SignInCallback callback) {
    // Stored before the call, so an answer that arrives while the call is still running finds its
    // callback.
    pendingSignInCallback = std::move(callback);
    Log::Info("GoogleIdSignInBridge: BeginSignIn silent={} webClientId={} nonceLength={}",
              TF(silent), MaskClientId(webClientId), nonce.size());
    std::string error;
    if (!CallBridge(nativeClassName, "signIn",
                    {std::string(BridgeObjectName), webClientId, nonce, silent}, error)) {
        GoogleSignInBridgeResult failed;
        failed.errorMessage = error.empty() ? "Google sign-in could not start." : error;
        // The failure reaches the callback before BeginSignIn returns, so a caller must be ready
        // for an answer inside its own call.
        CompleteSignIn(&failed);
    }
}

void GoogleIdSignInBridge::ClearCredentialState(SignOutCallback callback) {
    pendingSignOutCallback = std::move(callback);
    std::string error;
    if (!CallBridge(nativeClassName, "clearCredentialState", {std::string(BridgeObjectName)},
                    error)) {
        PlatformSignOutResult failed;
        failed.ErrorMessage = error.empty() ? "Google sign-out could not start." : error;
        CompleteSignOut(&failed);
    }
}

void GoogleIdSignInBridge::OnGoogleSignInResult(const std::string& json) {
    GoogleSignInBridgeResult result;
    if (std::optional<nlohmann::json> j = DecodeAnswer(json)) {
        result.success = BoolField(*j, "success");
        result.userCancelled = BoolField(*j, "userCancelled");
        result.noCredentialAvailable = BoolField(*j, "noCredentialAvailable");
        result.errorMessage = StringField(*j, "errorMessage");
        result.idToken = StringField(*j, "idToken");
        result.displayName = StringField(*j, "displayName");
    } else {
        // The flags keep their false defaults, so an undecodable answer is a plain failure,
        // neither a cancellation nor a missing credential.
        result.errorMessage = "Google sign-in returned an invalid payload.";
    }
    Log::Info(
        "GoogleIdSignInBridge: OnGoogleSignInResult success={} userCancelled={} "
        "noCredentialAvailable={} tokenLength={} displayName={} error={}",
        TF(result.success), TF(result.userCancelled), TF(result.noCredentialAvailable),
        result.idToken.size(), OrEmpty(result.displayName), OrEmpty(result.errorMessage));
    CompleteSignIn(&result);
}

void GoogleIdSignInBridge::OnGoogleSignOutResult(const std::string& json) {
    PlatformSignOutResult result;
    if (std::optional<nlohmann::json> j = DecodeAnswer(json)) {
        result.Success = BoolField(*j, "success");
        result.ErrorMessage = StringField(*j, "errorMessage");
    } else {
        result.ErrorMessage = "Google sign-out returned an invalid payload.";
    }
    CompleteSignOut(&result);
}

void GoogleIdSignInBridge::CompleteSignIn(const GoogleSignInBridgeResult* result) {
    // The callback is moved out first, so it may begin another sign-in without its new pending
    // callback being wiped afterwards. The explicit null is needed because a moved-from
    // std::function has an unspecified state, and HasPendingSignIn reads it.
    SignInCallback callback = std::move(pendingSignInCallback);
    pendingSignInCallback = nullptr;
    if (callback) callback(result);
}

void GoogleIdSignInBridge::CompleteSignOut(const PlatformSignOutResult* result) {
    SignOutCallback callback = std::move(pendingSignOutCallback);
    // Same order as in CompleteSignIn: the slot is empty before the callback runs, so it can ask
    // for another sign-out.
    pendingSignOutCallback = nullptr;
    if (callback) callback(result);
}

}  // namespace Kelto
