/*
 * Default screens that open nothing and only write a log line for each call.
 */
#include "ship/ShipScreens.h"

#include "platform/log/Log.h"

namespace {

class LoggingShipScreens : public IShipScreens {
public:
    void OpenGameSceneView() override { Log::Info("ShipScreens: in-game screen"); }
    void OpenFinishView() override { Log::Info("ShipScreens: win screen"); }
    void OpenFailView(int failResult) override {
        Log::Info("ShipScreens: loss screen, result {}", failResult);
    }
    void ShowBannerAd() override { Log::Info("ShipScreens: banner advertisement"); }
};

}  // namespace

template <>
IShipScreens& ShipScreens::Fallback() {
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // caller.
    static LoggingShipScreens screens;
    return screens;
}
