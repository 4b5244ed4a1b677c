#pragma once
// ShipScreensHost: the ship-mode level's screens (in-game, win, loss), installed behind the
// ship board's seam (ShipScreens) by this component of the "ShipGame" scene for as long as the
// scene lives. When a level starts it opens the in-game screen, looks for the ship-skin offer,
// presents a passenger kind met for the first time and shows the banner advertisement. A
// screens object installed by someone else before the scene (a test recording the calls) is
// left in place. Main thread only.
#include "platform/core/Component.h"
#include "ship/ShipScreens.h"

#include <memory>

class ShipScreensHost final : public Component, public IShipScreens {
public:
    void OpenGameSceneView() override;
    void OpenFinishView() override;
    void OpenFailView(int failResult) override;
    void ShowBannerAd() override;

    bool Serving() const { return installation != nullptr; }

    const char* TypeName() const override { return "ShipScreensHost"; }
    void Awake() override;
    void OnDestroy() override;

private:
    Routine AfterLevelBuilt();
    std::unique_ptr<ShipScreens::Installation> installation;
};
