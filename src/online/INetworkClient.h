#pragma once
// INetworkClient: the transport under GameServerApi. Send returns a routine that the caller
// awaits; the callback runs exactly once when the exchange has finished (success or failure),
// on the main thread, unless the routine is abandoned first, in which case the exchange is
// cancelled and the callback never runs.
#include "online/NetworkRequest.h"
#include "online/NetworkResponse.h"
#include "platform/routine/Routine.h"

#include <functional>

namespace Kelto {

class INetworkClient {
public:
    using ResponseCallback = std::function<void(const NetworkResponse&)>;
    virtual ~INetworkClient() = default;
    virtual Routine Send(NetworkRequest request, ResponseCallback callback) = 0;
};

}  // namespace Kelto
