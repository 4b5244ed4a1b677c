#pragma once
// ChannelEventListener: the game's implementation of the channel SDK's listener interface
// ("com.teskol.channelagent.IEventListener"), handed to the activity once per run by
// AndroidChannelAgent. The SDK calls it on its own thread: it reads the answer there, records a
// platform message at once (ChannelAgent::CacheMessage), and posts everything else to the main
// thread. A malformed answer (not JSON, missing or mistyped arguments, an unknown method) is
// dropped with one error line on the main thread. Shared with the host, which may keep it.
#include "platform/host/HostBridge.h"

namespace Zintra {

class ChannelEventListener final : public IHostListener {
public:
    const std::string& InterfaceName() const override;
    void OnHostCall(std::string_view method, std::string_view argumentsJson) override;
};

}  // namespace Zintra
