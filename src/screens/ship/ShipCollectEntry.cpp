#include "screens/ship/ShipCollectEntry.h"

#include "platform/log/Log.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
class NoIslandScreens final : public IShipCollectEntry {
public:
    void OpenCollection() override { Log::Info("ShipCollectEntry: no island album installed"); }
    void OpenCollectGet() override {
        Log::Info("ShipCollectEntry: no crystal screen installed");
        PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    }
};
}  // namespace

template <>
IShipCollectEntry& ShipCollectEntry::Fallback() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static NoIslandScreens fallback;
    return fallback;
}
