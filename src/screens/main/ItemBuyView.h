#pragma once
// ItemBuyView ("UI/GameScene/ItemBuyView"): sells one booster for its price in coins, or for a
// video, which grants at once. A grant adds one to the booster's count, saves the cloud record
// at once, runs the stored callback once and closes; too few coins show "notEnoughScore" and
// change nothing; closing grants nothing and keeps the callback for the next grant.
// One dialog at a time, opened over the in-game screen; the back key closes it.
// Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <functional>

class ItemBuyView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/ItemBuyView";

    ItemBuyView();
    // Opens the dialog for `type`; `callback` runs once after the booster was granted.
    static void OpenView(ItemType type, std::function<void()> callback);
    static void CloseView();
    static ItemBuyView* Instance();
    static void Reset();

    void SetData(ItemType type);
    void OnClickBuy();
    void OnClickVideo();
    void OnClickClose();
    bool OnBack() override;

    ItemType itemType = ItemType::BusColor;
    int price = 0;

    const char* TypeName() const override { return "ItemBuyView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Grant();

    Handle<GameObject> titleText, tipText, priceText, itemIcon, coinCount;
};
