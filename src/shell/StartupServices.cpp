#include "shell/StartupServices.h"

namespace {
std::unique_ptr<StartupServices>& Slot() {
    static std::unique_ptr<StartupServices> slot = std::make_unique<StartupServices>();
    return slot;
}
}  // namespace

StartupServices& StartupServices::Current() { return *Slot(); }

void StartupServices::Install(std::unique_ptr<StartupServices> services) {
    Slot() = services ? std::move(services) : std::make_unique<StartupServices>();
}

void StartupServices::Reset() { Slot() = std::make_unique<StartupServices>(); }
