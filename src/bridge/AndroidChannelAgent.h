#pragma once
// AndroidChannelAgent: ChannelAgent's calls made on the Android activity through HostBridge,
// and the listener through which the channel SDK answers.
//
// Whether the SDK is there is decided once per run, on first need, by loading its classes; the
// first failure of any kind logs one warning and every later failure stays silent. Calls that
// return nothing are guarded: a host error is caught, counts as that first failure, and the
// call reports false. Which calls need what: the string queries, GetPlatInfo, ConnectPlatGM and
// the user-info push need the SDK; Init, Login and Logout register the listener first (which
// needs the SDK) and then call whenever the activity is known; behaviour triggers, game
// behaviours, FacebookActive and ExitGame need only the activity.
//
// Main thread. The listener's answers arrive on the host thread and reach the On... entry points
// below through ToMainThread.
#include "bridge/LoginData.h"
#include "bridge/PlatInfo.h"
#include "platform/host/HostBridge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zintra {

class AndroidChannelAgent {
public:
    static constexpr const char* kUserInfoClass = "com.teskol.channelagent.UserInfo";
    static constexpr const char* kListenerInterface = "com.teskol.channelagent.IEventListener";
    static constexpr const char* kRequestClass = "com.teskol.channelagent.ChannelRequest";

    static void Init();
    static void Login();
    static void Logout();
    static std::string GetAgentId();
    static std::string GetAccountVariant();
    static void BehaviourTrigger(const std::string& behaviour);
    static void BehaviourTriggerParam(const std::string& behaviour,
                                      const std::vector<std::string>& args);
    static void GameBehaviour(std::int32_t behId, const std::string& desc);
    static void FacebookActive(std::int32_t type);
    // Fills `info` from the SDK's answer; leaves it as it was without the SDK or on failure.
    static void GetPlatInfo(PlatInfo& info);
    static void ConnectPlatGM();
    // The user-info push: refreshes ChannelAgent::UserData and hands it to the SDK.
    static void OnUserInfoGet();
    // "ExitGame" on the activity; without one, or when it fails, the application quits.
    static void ExitGame();

    // Decided on the first call, then kept.
    static bool IsBridgeAvailable();

    // The listener's effects, on the main thread.
    static void OnInit(const std::string& result);
    static void OnLogin(const LoginData& data);
    static void OnLogout(const std::string& reason);
    static void OnRefreshUserInfo();
    static void OnRequestExit();
    static void OnMessage(const std::string& message);

    static const LoginData& LastLoginData();
    static const std::string& LastInitResult();

    // A fresh launch: undecided, no activity, no listener, no warning logged yet.
    static void Reset();
};

}  // namespace Zintra
