#pragma once
// ChannelAgent: the game's face of the host application's channel SDK (analytics, user
// information, account login and logout, exit requests, platform messages). Static operations
// that forward to AndroidChannelAgent; every one is a no-op when the SDK is not there, so the
// game runs the same with or without it (one warning per run, see AndroidChannelAgent).
//
// Owns the callback slots, the shared UserData and PlatData, and the pause and message state.
// Main thread, except IsPaused and PlatCacheMessage, which the host thread also writes (through
// the listener) and which may be read from any thread. Callbacks always run on the main thread.
// Every event also goes to the event journal (EventJournal), with the user information that
// accompanies it.
#include "bridge/LoginData.h"
#include "bridge/PlatInfo.h"
#include "bridge/UserInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zintra {

class ChannelAgent {
public:
    using InitCallBack = std::function<void(const std::string& result)>;
    using LoginCallBack = std::function<void(const LoginData& data)>;
    using LogoutCallBack = std::function<void(const std::string& reason)>;
    using UserInfoRefreshAction = std::function<void(UserInfo& info)>;
    using DoExitAction = std::function<void()>;
    using OnMessageCallBack = std::function<void(const std::string& message)>;

    static void Init();
    static void Login();
    static void Logout();
    // Empty without the SDK or when the call fails.
    static std::string GetAgentId();
    static void BehaviourTrigger(const std::string& behaviour);
    static void BehaviourTriggerParam(const std::string& behaviour,
                                      const std::vector<std::string>& args);
    static void GameBehaviour(std::int32_t behId, const std::string& desc);
    static void FacebookActive(std::int32_t type);
    // Refreshes PlatData from the SDK when it is there; returns PlatData either way.
    static const PlatInfo& GetPlatInfo();
    static void ConnectPlatGM();
    static bool IsPaused();
    static std::string PlatCacheMessage();

    static void SetInitCallBack(InitCallBack callback);
    static void SetLoginCallBack(LoginCallBack callback);
    static void SetLogoutCallBack(LogoutCallBack callback);
    static void SetUserInfoRefreshAction(UserInfoRefreshAction action);
    static void SetDoExitAction(DoExitAction action);
    static void SetOnMessageCallBack(OnMessageCallBack callback);

    // The slots, for the Android side (main thread).
    static const InitCallBack& InitCallBackSlot();
    static const LoginCallBack& LoginCallBackSlot();
    static const LogoutCallBack& LogoutCallBackSlot();
    static const UserInfoRefreshAction& UserInfoRefreshSlot();
    static const DoExitAction& DoExitSlot();
    static const OnMessageCallBack& OnMessageSlot();
    // Host thread: a platform message arrived ("onPause" and "onResume" switch the pause state).
    static void CacheMessage(const std::string& message);

    static UserInfo UserData;
    static PlatInfo PlatData;

    // A fresh launch: empty slots, empty records, not paused, no message.
    static void Reset();
};

}  // namespace Zintra
