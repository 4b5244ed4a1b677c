#pragma once
// FailConfirmView ("UI/GameScene/FailConfirmView"): after giving up a main-mode level, try the
// level again from the start or go back to the "Start" scene. The back key goes back as the
// close button does. Opens once at a time; main thread only.
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class FailConfirmView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/FailConfirmView";

    FailConfirmView();
    static void OpenView();
    static void CloseView();
    static FailConfirmView* Instance();

    void OnClickTryAgain();
    void OnClickClose();
    bool OnBack() override;

    const char* TypeName() const override { return "FailConfirmView"; }
    void Awake() override;
    void OnDestroy() override;
};
