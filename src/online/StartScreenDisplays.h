#pragma once
// StartScreenDisplays: after online rewards are granted, the main start screen's player and
// coin displays must show the new counts. The screens sit above the online layer, so the start
// screen installs itself here while it is open; the fallback (no start screen) does nothing.
// Main thread.
#include "platform/core/Seam.h"

class IStartScreenDisplays {
public:
    virtual ~IStartScreenDisplays() = default;
    virtual void RefreshPlayerAndCoins() {}
};

using StartScreenDisplays = Seam<IStartScreenDisplays>;
template <>
IStartScreenDisplays& StartScreenDisplays::Fallback();
