#pragma once
// TipsView ("UI/GameScene/TipsView"): the picture that explains the current main level's new
// idea ("SceneTip/TipImg" + level number), with a confirm button. It cannot be closed during
// its first second, so a tap meant for the board does not dismiss it unseen. The back key
// closes it like the button. Main thread only.
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class TipsView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/TipsView";
    static constexpr double kLockSeconds = 1.0;
    static constexpr const char* kTipStem = "SceneTip/TipImg";

    static void OpenView();
    // Does nothing during the first second.
    static void CloseView();
    static TipsView* Instance();
    static bool CanClose();
    static void Reset();

    bool OnBack() override;

    const char* TypeName() const override { return "TipsView"; }
    void Awake() override;
    void Start() override;

private:
    Routine AllowCloseLater();
};
