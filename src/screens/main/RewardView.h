#pragma once
// RewardView ("UI/Common/RewardView"): shows a set of rewards and hands them to the fly-in
// overlay (GetItemView), which credits them. Opened by the weekly activity, the monthly gift
// boxes and the gift codes. Main thread only.
#include "platform/ui/UiBehaviour.h"

#include <functional>
#include <map>

class RewardView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/RewardView";

    // reward: ItemType value -> count, shown in the map's order. Ignored while the screen is
    // open. `callback` (may be empty) runs once when the screen closes.
    static void OpenView(const std::map<int, int>& reward, std::function<void()> callback = {});
    static void CloseView();

    const char* TypeName() const override { return "RewardView"; }
};
