#pragma once
// ShipGameSceneView ("UI/GameScene/Ship/ShipGameSceneView"): the in-game screen of a ship-mode
// level: the tips button of the level's tip, a first-time guide pointing at it, the settings
// button and the way out of the level. Opened by the ship screens when the board is made; the
// back key asks whether to give up the level (ShipReturnConfirmView). One instance while it is
// open; dies with the "ShipGame" scene. Main thread only. Missing parts log one line and are
// skipped.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class GameObject;

class ShipGameSceneView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipGameSceneView";

    // Opens the screen; if it is open already, it only refreshes.
    static ShipGameSceneView* OpenView();
    static void CloseView();
    static ShipGameSceneView* Instance();

    // Reads the tip of the level being played from its record (0, the plain tap, without one)
    // and shows it on the tips button. Called once the level is built.
    void ShowLevelTip();
    int TipType() const { return tipType; }
    bool GuideShown() const;

    void OnClickTipBtn(int type);
    void OnClickSettingBtn();
    void OnClickReturnBtn();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipGameSceneView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Handle<GameObject> guide;
    Handle<GameObject> guideTip;
    Handle<GameObject> sceneTip;
    Handle<GameObject> tipBtn;
    int tipType = 0;
};
