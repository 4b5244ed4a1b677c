#pragma once
// ShipTipsView ("UI/GameScene/Ship/ShipTipsView"): explains one kind of cell or passenger of
// the ship mode: a text ("tipsViewTip" + type) and a picture ("SceneTip/TipImg" + type). It
// cannot be closed during its first second, so that the tap that opened it does not close it.
// One instance while open. Main thread only. Missing parts log one line and are skipped.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class ShipTipsView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipTipsView";
    static constexpr double kCloseAfterSeconds = 1.0;
    static inline bool canClose = false;

    static ShipTipsView* OpenView(int tipType);
    // Does nothing before the tip may be closed.
    static void CloseView();
    static ShipTipsView* Instance();

    int Shown() const { return tipType; }
    bool OnBack() override;

    const char* TypeName() const override { return "ShipTipsView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTip(int type);
    Routine AllowCloseLater();

    int tipType = 0;
};
