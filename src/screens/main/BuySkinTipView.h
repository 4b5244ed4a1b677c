#pragma once
// BuySkinTipView ("UI/GameScene/BuySkinTipView"): the bus-skin offer a main-mode level opens
// when it starts on one of the offer levels and the player can afford a locked skin (the
// highest such skin is offered). Buying takes the price, unlocks the skin, puts it in use,
// saves the cloud record at once and restarts the running level with the new buses; with too
// few coins the offer just closes. The back key closes it. Main thread only.
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class BuySkinTipView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/BuySkinTipView";

    BuySkinTipView();
    // Opens the offer when this level start calls for one.
    static void CheckOpen();
    static void OpenView();
    static void CloseView();
    static BuySkinTipView* Instance();
    static int SkinIdx();
    static void Reset();

    void OnClickBuy();
    void OnClickClose();
    bool OnBack() override;

    const char* TypeName() const override { return "BuySkinTipView"; }
    void Awake() override;
    void OnDestroy() override;
};
