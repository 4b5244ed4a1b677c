#pragma once
// RewardView ("UI/Common/RewardView"): shows a set of rewards and hands them to the fly-in
// overlay (GetItemView), which credits them. Opened by the weekly activity, the monthly gift
// boxes and the gift codes. The screen itself credits nothing: closing it without the claim
// button gives nothing. Its callback runs once, when it closes; a screen that dies with its
// scene without closing drops its callback. A missing part of the template logs one warning.
// The back key closes it (without claiming). Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <functional>
#include <map>
#include <vector>

class GameObject;

class RewardView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/RewardView";

    // reward: ItemType value -> count, shown in the map's order. Ignored while the screen is
    // open. `callback` (may be empty) runs once when the screen closes.
    static void OpenView(const std::map<int, int>& reward, std::function<void()> callback = {});
    static void CloseView();
    // The open reward screen, or null.
    static RewardView* Instance();
    static void Reset();

    void SetData(const std::map<int, int>& reward);
    void OnClickGetReward();
    bool OnBack() override;

    const std::map<int, int>& Reward() const { return reward; }
    const std::vector<Handle<GameObject>>& RewardsTran() const { return rewardsTran; }

    const char* TypeName() const override { return "RewardView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    Handle<GameObject> layout;
    Handle<GameObject> itemTemplate;
    std::map<int, int> reward;
    std::vector<Handle<GameObject>> rewardsTran;
};
