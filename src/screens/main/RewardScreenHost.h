#pragma once
// RewardScreenHost: while it lives (a component of the "Start" and "Game" scenes), rewards the
// online layer grants (gift codes) open the reward screen, whose claim flies them in and
// credits them. When a reward screen is already open, or the screen cannot be built, the
// reward is credited straight away through the seam's fallback, so it is never lost.
// Main thread only.
#include "online/RewardScreen.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>

class RewardScreenHost : public Component, public IRewardScreen {
public:
    void Open(const std::map<int, int>& reward) override;

    const char* TypeName() const override { return "RewardScreenHost"; }
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RewardScreen::Installation> installation;
};
