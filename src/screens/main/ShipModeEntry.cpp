/*
 * Gives the ship-mode seam one shared default, built on first use, whose OpenShipStart logs a line
 * and returns.
 */
#include "screens/main/ShipModeEntry.h"

#include "platform/log/Log.h"

namespace {
class NoShipMode final : public IShipModeEntry {
public:
    void OpenShipStart() override { Log::Info("ShipModeEntry: no ship-mode menu installed"); }
};
}  // namespace

template <>
IShipModeEntry& ShipModeEntry::Fallback() {
    static NoShipMode fallback;
    return fallback;
}
