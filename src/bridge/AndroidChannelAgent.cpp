/*
 * Carries the game's channel calls to the host activity and passes host events back to the
 * callbacks held by ChannelAgent. An outgoing call finds the activity, runs inside a guard and
 * turns a failure into a no-op with a single warning. Several calls first hand over the event
 * listener or push the player's data, so the host has them before the call itself. All of this
 * shares one AgentState, whose cached answers, failures included, hold until Reset.
 */
#include "bridge/AndroidChannelAgent.h"

#include "bridge/ChannelAgent.h"
#include "bridge/ChannelEventListener.h"
#include "bridge/ToMainThread.h"
#include "platform/core/StaticState.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"

#include <exception>
#include <memory>
#include <optional>

namespace Zintra {

namespace {
struct AgentState {
    HostObject activity;
    // Kept apart from the activity, because an empty activity is also the outcome of a lookup that
    // found nothing.
    bool activityLooked = false;
    std::shared_ptr<ChannelEventListener> listener;
    LoginData loginData;
    std::string initResult;
    std::optional<bool> available;  // undecided until first need
    bool eventListenerRegistered = false;
    bool missingBridgeLogged = false;
};

// Created at first use, so it does not depend on the order in which files are initialised.
AgentState& State() {
    static AgentState state;
    return state;
}

// One flag serves all methods: after a failed Login has been logged, a failing ExitGame leaves no
// trace until Reset clears the flag.
void WarnOnce(std::string_view method, std::string_view error) {
    AgentState& s = State();
    if (s.missingBridgeLogged) return;
    s.missingBridgeLogged = true;
    Log::Warning(
        "AndroidChannelAgent: native channel bridge is unavailable. Fallback to no-op. "
        "method={}, error={}",
        method, error.empty() ? "<none>" : error);
}

std::string ErrorText(const std::exception& e) {
    return e.what();
}

// The activity, looked up once; empty when there is none.
HostObject Activity() {
    AgentState& s = State();
    if (!s.activityLooked) {
        // Set before the lookup, so one that throws also counts as done and is not tried again on
        // every call.
        s.activityLooked = true;
        try {
            s.activity = HostBridge::Get().CurrentActivity();
            if (!s.activity) WarnOnce("currentActivity", "");
        } catch (const std::exception& e) {
            WarnOnce("currentActivity", ErrorText(e));
        }
    }
    return s.activity;
}

// Calls a method of the activity; false (and the one warning) when it fails or there is none.
bool GuardedCall(const char* method, const HostArgs& args = {}) {
    HostObject activity = Activity();
    if (!activity) return false;
    try {
        // The result of the call is dropped. A return of true means only that nothing was thrown,
        // not that the host reported success.
        HostBridge::Get().Call(activity, method, args);
        return true;
    } catch (const std::exception& e) {
        WarnOnce(method, ErrorText(e));
    } catch (...) {
        WarnOnce(method, "");
    }
    return false;
}

// Hands the listener over once per run; false without the SDK or when the host refuses it.
bool EnsureListener() {
    AgentState& s = State();
    if (s.eventListenerRegistered) return true;
    if (!AndroidChannelAgent::IsBridgeAvailable()) return false;
    HostObject activity = Activity();
    if (!activity) return false;
    // Comes before the listener is handed over, because the host may send events as soon as it
    // holds one.
    ToMainThread::EnsureDrain();
    auto listener = std::make_shared<ChannelEventListener>();
    try {
        HostBridge::Get().Call(activity, "SetEventListener", {HostValue(listener)});
    } catch (const std::exception& e) {
        // A refusal marks the whole bridge as unavailable, so the listener is not offered again
        // and queries return empty. Methods that go straight to GuardedCall, such as Init, still
        // try the activity.
        s.available = false;
        WarnOnce("SetEventListener", ErrorText(e));
        return false;
    }
    // Reached only when the host accepted the listener. Holding it in the state keeps it alive
    // until Reset.
    s.listener = std::move(listener);
    s.eventListenerRegistered = true;
    return true;
}

// Returns an empty string without the SDK, without an activity or when the call fails, so the
// caller cannot tell these cases from an empty answer. Availability is tested after EnsureListener
// because a refused listener may just have changed it.
std::string QueryString(const char* method) {
    EnsureListener();
    if (!AndroidChannelAgent::IsBridgeAvailable()) return {};
    HostObject activity = Activity();
    if (!activity) return {};
    try {
        return HostString(HostBridge::Get().Call(activity, method, {}));
    } catch (const std::exception& e) {
        WarnOnce(method, ErrorText(e));
    }
    return {};
}

// Releases a host object the game made or was given, whatever happens in between.
class HeldObject {
public:
    explicit HeldObject(HostObject o) : object(o) {}
    ~HeldObject() {
        if (object) HostBridge::Get().Release(object);
    }
    // Two copies would each release the same host object when destroyed.
    HeldObject(const HeldObject&) = delete;
    HeldObject& operator=(const HeldObject&) = delete;
    HostObject Get() const { return object; }

private:
    HostObject object;
};

// A result of another type throws instead of passing as 0, so GetPlatInfo leaves its output
// untouched.
std::int32_t IntOf(const HostValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    throw HostError("expected an int result");
}
}  // namespace

// Decides once whether the SDK is there and caches either answer. All three classes must be found,
// and the first missing one ends the search.
bool AndroidChannelAgent::IsBridgeAvailable() {
    AgentState& s = State();
    if (s.available) return *s.available;
    std::string failure;
    try {
        for (const char* name : {kListenerInterface, kUserInfoClass, kRequestClass}) {
            if (!HostBridge::Get().FindClass(name)) {
                failure = std::string("class not found: ") + name;
                break;
            }
        }
    } catch (const std::exception& e) {
        failure = ErrorText(e);
        // An empty failure text means success below, so an exception without a message needs a
        // substitute or it would count as an available bridge.
        if (failure.empty()) failure = "class lookup failed";
    }
    s.available = failure.empty();
    if (!*s.available) WarnOnce("ChannelAgentBridge", failure);
    return *s.available;
}

void AndroidChannelAgent::Init() {
    EnsureListener();
    GuardedCall("Init");
}

void AndroidChannelAgent::Login() {
    EnsureListener();
    // The player's data goes to the host ahead of the login call; if that push fails, the login is
    // still attempted.
    OnUserInfoGet();
    GuardedCall("Login");
}

void AndroidChannelAgent::Logout() {
    EnsureListener();
    OnUserInfoGet();
    // Older SDK builds spell the method "LogOut".
    if (Activity() && !GuardedCall("Logout")) GuardedCall("LogOut");
}

std::string AndroidChannelAgent::GetAgentId() {
    return QueryString("AgentId");
}

std::string AndroidChannelAgent::GetAccountVariant() {
    return QueryString("AccountVariant");
}

// Pushes the player's data before the event. Unlike Login, it does not hand over the listener.
void AndroidChannelAgent::BehaviourTrigger(const std::string& behaviour) {
    OnUserInfoGet();
    GuardedCall("OnBehaviourTrigger", {behaviour});
}

void AndroidChannelAgent::BehaviourTriggerParam(const std::string& behaviour,
                                                const std::vector<std::string>& args) {
    // Without the SDK a send stays silent after the single warning, so the trace line is only
    // written when the SDK is there.
    if (IsBridgeAvailable()) Log::Info("BehaviourTriggerParam arg = String[]");
    OnUserInfoGet();
    GuardedCall("BehaviourTriggerParam", {behaviour, args});
}

void AndroidChannelAgent::GameBehaviour(std::int32_t behId, const std::string& desc) {
    OnUserInfoGet();
    GuardedCall("GameBehaviour", {behId, desc});
}

void AndroidChannelAgent::FacebookActive(std::int32_t type) {
    GuardedCall("FacebookActive", {type});
}

void AndroidChannelAgent::GetPlatInfo(PlatInfo& info) {
    EnsureListener();
    if (!IsBridgeAvailable()) return;
    HostObject activity = Activity();
    if (!activity) return;
    // Names the call in progress, so the warning points at the getter that failed.
    const char* step = "GetPlatInfo";
    try {
        IHostBridge& host = HostBridge::Get();
        const HostValue result = host.Call(activity, "GetPlatInfo", {});
        const HostObject* object = std::get_if<HostObject>(&result);
        if (!object || !*object) throw HostError("no platform information object");
        HeldObject held(*object);
        // Values are read into a copy that replaces info only after the last getter succeeds. If
        // GetEvalShow throws, the two Facebook values already read are discarded and the caller's
        // data stays as it was.
        PlatInfo read = info;
        step = "GetFacebookShow";
        read.facebookShow = IntOf(host.Call(held.Get(), step, {}));
        step = "GetFacebookEffectShow";
        read.facebookEffectShow = IntOf(host.Call(held.Get(), step, {}));
        step = "GetEvalShow";
        read.evalShow = IntOf(host.Call(held.Get(), step, {}));
        step = "GetPlatInfoZoneId";
        read.PlatInfoZoneId = HostString(host.Call(held.Get(), step, {}));
        step = "GetPlatInfoReady";
        const HostValue ready = host.Call(held.Get(), step, {});
        if (!std::holds_alternative<bool>(ready)) throw HostError("expected a bool result");
        read.isPlatInfoReady = std::get<bool>(ready);
        info = read;
    } catch (const std::exception& e) {
        WarnOnce(step, ErrorText(e));
    }
}

void AndroidChannelAgent::ConnectPlatGM() {
    EnsureListener();
    if (!IsBridgeAvailable()) return;
    GuardedCall("ConnectPlatGM");
}

// Does nothing without the SDK, a refresh action or an activity. Otherwise it asks the game for
// current values, copies them into a new host object and hands that to the activity.
void AndroidChannelAgent::OnUserInfoGet() {
    if (!IsBridgeAvailable()) return;
    const ChannelAgent::UserInfoRefreshAction& refresh = ChannelAgent::UserInfoRefreshSlot();
    if (!refresh) return;
    HostObject activity = Activity();
    if (!activity) return;
    const char* step = kUserInfoClass;
    try {
        IHostBridge& host = HostBridge::Get();
        HeldObject javaInfo(host.NewObject(kUserInfoClass));
        // The action updates the shared UserData, so it must run before the table below copies the
        // values out of it.
        refresh(ChannelAgent::UserData);
        const UserInfo& u = ChannelAgent::UserData;
        const std::pair<const char*, HostValue> setters[] = {
            {"SetRoleId", u.roleId},
            {"SetRoleName", u.roleName},
            {"SetRoleLevel", u.roleLevel},
            {"SetProfession", u.profession},
            {"SetZoneId", u.zoneId},
            {"SetZoneName", u.zoneName},
            {"SetCurrency", u.currency},
            {"SetDiamond", u.diamond},
            {"SetVip", u.vip},
            {"SetPartyName", u.partyName},
            {"SetSign", u.sign},
            {"SetAccountId", u.accountId},
            {"SetLoginUrl", u.loginUrl},
            {"SetChargeUrl", u.chargeUrl},
            {"SetIP", u.ip},
            {"SetRoleCreateTime", u.roleCreateTime},
        };
        // The first setter that throws ends the push, so the activity is not given a half-filled
        // object.
        for (const auto& [setter, value] : setters) {
            step = setter;
            host.Call(javaInfo.Get(), setter, {value});
        }
        step = "OnUserInfoGet";
        host.Call(activity, step, {javaInfo.Get()});
    } catch (const std::exception& e) {
        WarnOnce(step, ErrorText(e));
    }
}

// The host gets the first chance to handle leaving; the game quits by itself only when there is no
// activity or the call throws.
void AndroidChannelAgent::ExitGame() {
    if (GuardedCall("ExitGame")) return;
    Host::RequestQuit();
}

void AndroidChannelAgent::OnInit(const std::string& result) {
    // A copy: the callback may set its own slot again.
    const ChannelAgent::InitCallBack callback = ChannelAgent::InitCallBackSlot();
    if (!callback) return;
    // Stored before the callback runs, so the callback can already read it through LastInitResult.
    // With no callback set, the result is not kept.
    State().initResult = result;
    callback(result);
}

void AndroidChannelAgent::OnLogin(const LoginData& data) {
    const ChannelAgent::LoginCallBack callback = ChannelAgent::LoginCallBackSlot();
    if (!callback) return;
    // As with the initial result, the data is stored first and only when someone is listening.
    State().loginData = data;
    callback(data);
}

void AndroidChannelAgent::OnLogout(const std::string& reason) {
    if (const ChannelAgent::LogoutCallBack callback = ChannelAgent::LogoutCallBackSlot()) {
        callback(reason);
    }
}

void AndroidChannelAgent::OnRefreshUserInfo() {
    if (ChannelAgent::UserInfoRefreshSlot()) OnUserInfoGet();
}

void AndroidChannelAgent::OnRequestExit() {
    if (const ChannelAgent::DoExitAction action = ChannelAgent::DoExitSlot()) action();
}

void AndroidChannelAgent::OnMessage(const std::string& message) {
    if (const ChannelAgent::OnMessageCallBack callback = ChannelAgent::OnMessageSlot()) {
        callback(message);
    }
}

// The reference leads into the shared state, so a later login or a Reset changes what the caller
// sees through it.
const LoginData& AndroidChannelAgent::LastLoginData() {
    return State().loginData;
}

const std::string& AndroidChannelAgent::LastInitResult() {
    return State().initResult;
}

[[maybe_unused]] const bool joinedAndroidChannelAgent =
    StaticState::Join("AndroidChannelAgent", &AndroidChannelAgent::Reset);

void AndroidChannelAgent::Reset() {
    // Forgets the cached activity, availability and listener, so the next call looks everything up
    // again and may warn once more. The host is not told.
    State() = AgentState{};
}

}  // namespace Zintra
