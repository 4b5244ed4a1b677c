/*
 * Passes the game's channel calls down to AndroidChannelAgent and keeps the state that the answers
 * need on the way back: callback slots, user and platform records, the pause flag and the last
 * message. Setters fill the slots and the Slot getters lend them out by reference. Behaviour calls
 * go to the activity first and then, if a journal is installed, to that as well, with user
 * information worked out at that moment. The message string is guarded by a mutex and the pause
 * flag is atomic, because the host thread writes both; the slots and records have no such
 * protection.
 */
#include "bridge/ChannelAgent.h"

#include "bridge/AndroidChannelAgent.h"
#include "bridge/EventJournal.h"
#include "platform/core/StaticState.h"

#include <atomic>
#include <mutex>

namespace Zintra {

UserInfo ChannelAgent::UserData;
PlatInfo ChannelAgent::PlatData;

namespace {
struct Slots {
    ChannelAgent::InitCallBack init;
    ChannelAgent::LoginCallBack login;
    ChannelAgent::LogoutCallBack logout;
    ChannelAgent::UserInfoRefreshAction refresh;
    ChannelAgent::DoExitAction exit;
    ChannelAgent::OnMessageCallBack message;
};

// Built on first use, so a setter that runs while other files' static objects are still being
// initialised finds a finished object.
Slots& TheSlots() {
    static Slots slots;
    return slots;
}

// Written by the host thread as a message arrives, read by the game.
std::atomic<bool> onPause{false};
std::mutex cacheLock;
std::string& CacheMsg() {
    static std::string cacheMsg;
    return cacheMsg;
}

// The user information that goes with an event: what the refresh action gives now.
UserInfo CurrentUserInfo() {
    // Works on a copy, so what the refresh action changes reaches the journal but not UserData.
    // With roleLevel 3 in UserData and an action that sets 4, the journal gets 4 and UserData
    // keeps 3.
    UserInfo info = ChannelAgent::UserData;
    if (const auto& refresh = TheSlots().refresh) refresh(info);
    return info;
}
}  // namespace

void ChannelAgent::Init() {
    AndroidChannelAgent::Init();
}

void ChannelAgent::Login() {
    AndroidChannelAgent::Login();
}

void ChannelAgent::Logout() {
    AndroidChannelAgent::Logout();
}

std::string ChannelAgent::GetAgentId() {
    return AndroidChannelAgent::GetAgentId();
}

void ChannelAgent::BehaviourTrigger(const std::string& behaviour) {
    AndroidChannelAgent::BehaviourTrigger(behaviour);
    // Tested before CurrentUserInfo, so the game's refresh action does not run for an event that
    // nobody records.
    if (EventJournal::IsInstalled()) {
        EventJournal::Get().RecordTrigger(behaviour, {}, CurrentUserInfo());
    }
}

void ChannelAgent::BehaviourTriggerParam(const std::string& behaviour,
                                         const std::vector<std::string>& args) {
    AndroidChannelAgent::BehaviourTriggerParam(behaviour, args);
    if (EventJournal::IsInstalled()) {
        EventJournal::Get().RecordTrigger(behaviour, args, CurrentUserInfo());
    }
}

void ChannelAgent::GameBehaviour(std::int32_t behId, const std::string& desc) {
    AndroidChannelAgent::GameBehaviour(behId, desc);
    if (EventJournal::IsInstalled()) {
        EventJournal::Get().RecordBehaviour(behId, desc, CurrentUserInfo());
    }
}

void ChannelAgent::FacebookActive(std::int32_t type) {
    AndroidChannelAgent::FacebookActive(type);
}

const PlatInfo& ChannelAgent::GetPlatInfo() {
    // PlatData is filled in place and returned by reference, so a caller that keeps the reference
    // sees later refreshes and Reset too.
    AndroidChannelAgent::GetPlatInfo(PlatData);
    return PlatData;
}

void ChannelAgent::ConnectPlatGM() {
    AndroidChannelAgent::ConnectPlatGM();
}

bool ChannelAgent::IsPaused() {
    return onPause.load();
}

std::string ChannelAgent::PlatCacheMessage() {
    std::lock_guard<std::mutex> guard(cacheLock);
    // The copy is made before the guard is released, so the caller's string cannot change under
    // it.
    return CacheMsg();
}

void ChannelAgent::CacheMessage(const std::string& message) {
    {
        std::lock_guard<std::mutex> guard(cacheLock);
        CacheMsg() = message;
    }
    // Other messages leave the flag alone: "onPause", then "x", is still paused until "onResume".
    // The flag is set after the lock is released, so a reader can briefly see the new message with
    // the old pause state.
    if (message == "onPause") onPause = true;
    if (message == "onResume") onPause = false;
}

void ChannelAgent::SetInitCallBack(InitCallBack callback) {
    TheSlots().init = std::move(callback);
}
void ChannelAgent::SetLoginCallBack(LoginCallBack callback) {
    TheSlots().login = std::move(callback);
}
void ChannelAgent::SetLogoutCallBack(LogoutCallBack callback) {
    TheSlots().logout = std::move(callback);
}
void ChannelAgent::SetUserInfoRefreshAction(UserInfoRefreshAction action) {
    TheSlots().refresh = std::move(action);
}
void ChannelAgent::SetDoExitAction(DoExitAction action) {
    TheSlots().exit = std::move(action);
}
void ChannelAgent::SetOnMessageCallBack(OnMessageCallBack callback) {
    TheSlots().message = std::move(callback);
}

// A slot that was never set, or was cleared by Reset, holds an empty function; test it before
// calling, since calling an empty std::function throws.
const ChannelAgent::InitCallBack& ChannelAgent::InitCallBackSlot() {
    return TheSlots().init;
}
const ChannelAgent::LoginCallBack& ChannelAgent::LoginCallBackSlot() {
    return TheSlots().login;
}
const ChannelAgent::LogoutCallBack& ChannelAgent::LogoutCallBackSlot() {
    return TheSlots().logout;
}
const ChannelAgent::UserInfoRefreshAction& ChannelAgent::UserInfoRefreshSlot() {
    return TheSlots().refresh;
}
const ChannelAgent::DoExitAction& ChannelAgent::DoExitSlot() {
    return TheSlots().exit;
}
const ChannelAgent::OnMessageCallBack& ChannelAgent::OnMessageSlot() {
    return TheSlots().message;
}

[[maybe_unused]] const bool joinedChannelAgent =
    StaticState::Join("ChannelAgent", &ChannelAgent::Reset);

void ChannelAgent::Reset() {
    TheSlots() = Slots{};
    UserData = UserInfo{};
    PlatData = PlatInfo{};
    onPause = false;
    std::lock_guard<std::mutex> guard(cacheLock);
    CacheMsg().clear();
}

}  // namespace Zintra
