#pragma once
// ReturnConfirmView ("UI/GameScene/ReturnConfirmView"): asked when the player leaves a running
// main-mode level (the back key on the in-game screen). Staying closes it; giving up counts
// as a loss (the winning streak ends) and goes back to the "Start" scene, the level unwon.
// The back key stays. One at a time; main thread only.
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class ReturnConfirmView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/ReturnConfirmView";

    ReturnConfirmView();
    static void OpenView();
    static void CloseView();
    static ReturnConfirmView* Instance();

    void OnClickClose();
    void OnClickGiveUp();
    bool OnBack() override;

    const char* TypeName() const override { return "ReturnConfirmView"; }
    void Awake() override;
    void OnDestroy() override;
};
