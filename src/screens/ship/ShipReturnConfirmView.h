#pragma once
// ShipReturnConfirmView ("UI/GameScene/Ship/ShipReturnConfirmView"): asks whether to give up
// the ship level. Keep playing closes it; give up closes it and goes back to the "Start" scene
// (the level's day stays as it was). Opened by the in-game screen's return button and by the
// back key on it. One instance while open. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class ShipReturnConfirmView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipReturnConfirmView";

    static ShipReturnConfirmView* OpenView();
    static void CloseView();
    static ShipReturnConfirmView* Instance();

    void OnClickKeepPlaying();
    void OnClickGiveUp();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipReturnConfirmView"; }
    void Awake() override;
    void OnDestroy() override;
};
