#pragma once
// RewardScreen: where the online layer shows rewards it granted (gift codes) to the player. The
// screens sit above the online layer, so the main-mode screens install their reward view here
// while a scene that can show it lives. The fallback credits the rewards straight to the profile
// and floats their list, so a reward is never lost when no screen is installed.
// Main thread.
#include "platform/core/Seam.h"

#include <map>

class IRewardScreen {
public:
    virtual ~IRewardScreen() = default;
    // reward: ItemType value -> positive count. The receiver credits them (at once or when its
    // fly-in lands).
    virtual void Open(const std::map<int, int>& reward) = 0;
};

using RewardScreen = Seam<IRewardScreen>;
template <>
IRewardScreen& RewardScreen::Fallback();
