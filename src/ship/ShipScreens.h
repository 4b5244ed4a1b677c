#pragma once
// ShipScreens: where the ship-mode level hands over to its screens (in-game, win, loss) and to
// the banner advertisement. The ship-screen code installs its own implementation through the
// seam (see Seam); until then (and in tests that only play the puzzle) the fallback writes one
// info line per call, so a headless run shows when a screen would have opened. Main thread.
#include "platform/core/Seam.h"

class IShipScreens {
public:
    virtual ~IShipScreens() = default;
    // The board has been built and the level is being played.
    virtual void OpenGameSceneView() = 0;
    // The last ship has sailed; 1.5 s after the win effect.
    virtual void OpenFinishView() = 0;
    // The level is lost: 0 the board is stuck or the wait line is full, 1 a bomb went off.
    virtual void OpenFailView(int failResult) = 0;
    virtual void ShowBannerAd() = 0;
};

using ShipScreens = Seam<IShipScreens>;
template <>
IShipScreens& ShipScreens::Fallback();
