#pragma once
// OwnerGuard: remembers, on the main thread, the scene object an answer from the host is meant
// for, so that the answer, run later on the main thread, can be dropped when that object died in
// the meantime. Made on the main thread; copied to any thread; Alive() is asked on the main
// thread only. A guard made without an owner is always alive (a static caller).
#include "platform/core/Handle.h"

#include <memory>

namespace Zintra {

class OwnerGuard {
public:
    OwnerGuard() = default;
    explicit OwnerGuard(const Tracked* owner)
        : hasOwner(owner != nullptr),
          life(owner ? owner->LifeToken() : std::weak_ptr<const char>()) {}
    bool Alive() const { return !hasOwner || !life.expired(); }

private:
    bool hasOwner = false;
    std::weak_ptr<const char> life;
};

}  // namespace Zintra
