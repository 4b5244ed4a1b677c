#pragma once
// GameSdk: the one facade through which the puzzles, the screens and the profile report what the
// player does: numbered events (Behaviour) and named SDK behaviours (BehaviourTriggerParam).
// Fire-and-forget: nothing waits for or reads an answer, nothing is queued or retried; each send
// pushes the user information first (ChannelAgent) and is a silent no-op without the SDK.
//
// The component is the scene instance: one lives in the boot scene. When it wakes it becomes the
// instance, makes sure the main-thread queue is drained, and installs the user-info refresh
// (account id, level and coins, read through UserInfoSource). The refresh reads no state of the
// instance, so it keeps serving after the boot scene is gone. Main thread.
#include "bridge/ChannelAgent.h"
#include "bridge/GameEvents.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace Zintra {

class GameSdk final : public Component {
public:
    const char* TypeName() const override { return "GameSdk"; }
    void Awake() override;
    void OnDestroy() override;

    static GameSdk* Instance();

    static void Behaviour(std::int32_t behId, const std::string& desc);
    static void Behaviour(const GameEvent& event);
    static void BehaviourTriggerParam(const std::string& beh, const std::vector<std::string>& args);
    static void BehaviourTriggerParam(SdkEvent beh, const std::vector<std::string>& args);

    // Store the callback in the channel bridge, then ask the SDK. The game itself does not call
    // them; they are there for a channel that wants an account.
    static void Init(ChannelAgent::InitCallBack callback);
    static void Login(ChannelAgent::LoginCallBack callback);
    static void Logout(ChannelAgent::LogoutCallBack callback);

    // The refresh the instance installs: accountId, roleLevel and currency from the profile.
    static void RefreshUserInfo(UserInfo& info);

    static void Reset();
};

}  // namespace Zintra
