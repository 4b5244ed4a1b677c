#pragma once
// PostingListener: a game-side implementation of one of the host's single-method listener
// interfaces (a dialog button, a picked image). The host calls it on its own thread; it reads
// the arguments there and posts the wrapped action to the main thread, where it runs only if
// the scene object it was made for is still alive (OwnerGuard). A call that does not read
// (not JSON, wrong or missing arguments, another method) is dropped with one error line.
// Made on the main thread; shared with the host, which may keep it as long as it likes.
#include "bridge/ListenerArgs.h"
#include "bridge/OwnerGuard.h"
#include "platform/host/HostBridge.h"

#include <functional>
#include <string>

namespace Zintra {

class PostingListener final : public IHostListener {
public:
    // Host thread: turns the arguments into the action to run on the main thread; an empty
    // action means they did not read (the reason is in the ListenerArgs).
    using Reader = std::function<std::function<void()>(ListenerArgs& args)>;

    PostingListener(std::string interfaceName, std::string method, std::string who,
                    OwnerGuard owner, Reader reader);

    const std::string& InterfaceName() const override { return interfaceName; }
    void OnHostCall(std::string_view method, std::string_view argumentsJson) override;

private:
    const std::string interfaceName;
    const std::string method;
    const std::string who;
    const OwnerGuard owner;
    const Reader reader;
};

}  // namespace Zintra
