/*
 * Forwards events and account requests to ChannelAgent and supplies the user information that goes
 * with them. The senders are static and don't look at the scene instance; waking that instance is
 * what sets up the queue drain and the refresh action. The instance handle is set in Awake and
 * cleared by OnDestroy or Reset.
 */
#include "bridge/GameSdk.h"

#include "bridge/ToMainThread.h"
#include "bridge/UserInfoSource.h"
#include "platform/core/StaticState.h"

namespace Zintra {

namespace {
Handle<GameSdk>& TheInstance() {
    static Handle<GameSdk> instance;
    return instance;
}
}  // namespace

void GameSdk::Awake() {
    TheInstance() = this;
    ToMainThread::EnsureDrain();
    ChannelAgent::SetUserInfoRefreshAction(&GameSdk::RefreshUserInfo);
}

void GameSdk::OnDestroy() {
    // If another GameSdk woke later, the handle already points at that one, and the death of the
    // older object must not clear it.
    if (TheInstance() == this) TheInstance().Reset();
}

GameSdk* GameSdk::Instance() {
    return TheInstance().Get();
}

void GameSdk::Behaviour(std::int32_t behId, const std::string& desc) {
    ChannelAgent::GameBehaviour(behId, desc);
}

void GameSdk::Behaviour(const GameEvent& event) {
    ChannelAgent::GameBehaviour(event.id, event.description);
}

void GameSdk::BehaviourTriggerParam(const std::string& beh, const std::vector<std::string>& args) {
    ChannelAgent::BehaviourTriggerParam(beh, args);
}

void GameSdk::BehaviourTriggerParam(SdkEvent beh, const std::vector<std::string>& args) {
    ChannelAgent::BehaviourTriggerParam(GameEvents::SdkEventName(beh), args);
}

void GameSdk::Init(ChannelAgent::InitCallBack callback) {
    // The callback is stored before the request goes out, so an answer arriving during the call
    // already finds it. Login and Logout keep the same order.
    ChannelAgent::SetInitCallBack(std::move(callback));
    ChannelAgent::Init();
}

void GameSdk::Login(ChannelAgent::LoginCallBack callback) {
    ChannelAgent::SetLoginCallBack(std::move(callback));
    ChannelAgent::Login();
}

void GameSdk::Logout(ChannelAgent::LogoutCallBack callback) {
    ChannelAgent::SetLogoutCallBack(std::move(callback));
    ChannelAgent::Logout();
}

void GameSdk::RefreshUserInfo(UserInfo& info) {
    // The source is asked again on each refresh, so nothing is cached here; fields other than
    // these three stay as the caller passed them.
    IUserInfoSource& source = UserInfoSource::Get();
    info.accountId = source.AccountId();
    info.roleLevel = source.RoleLevel();
    info.currency = source.Currency();
}

// Initialising this constant is what registers Reset; its value isn't read.
[[maybe_unused]] const bool joinedGameSdk = StaticState::Join("GameSdk", &GameSdk::Reset);

void GameSdk::Reset() {
    TheInstance().Reset();
}

}  // namespace Zintra
