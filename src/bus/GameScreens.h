#pragma once
// GameScreens: the calls the main-mode board makes into the screens around it (the in-game
// screen, the finish and fail screens, the floating message of the top layer). The screens
// are built separately; whoever builds them installs an IGameScreens with GameScreens::Set
// and removes it (Set(nullptr)) before it dies. Until then the default writes one info line
// per screen call and does nothing else, so the board plays without any screen; floating
// messages go to the top layer (TopLayerView) already.
// Main thread only. The board relies on none of these returning anything.
#include "platform/core/Seam.h"

#include <string>

class IGameScreens {
public:
    virtual ~IGameScreens() = default;
    // In-game screen: open when the board is created; refresh the level picture
    // (GameLogic::GetLevelCompleteRate) and the booster counts.
    virtual void OpenGameSceneView() = 0;
    virtual void FlushIconProg() = 0;
    virtual void SetItemCount() = 0;
    // The helicopter button: an animation trigger ("Open" once the helicopter has flown in);
    // the helicopter hint hidden (and the button closed) once a bus was handed to it.
    virtual void ShowVipItemBtnAnim(const std::string& trigger) = 0;
    virtual void HideDirBoardTip() = 0;
    // Result screens. Opening an open fail screen must do nothing.
    virtual void OpenFinishView() = 0;
    virtual void OpenFailView() = 0;
    // A short message by localization key ("noMoreWaitPos").
    virtual void FloatingText(const std::string& key) = 0;
};

using GameScreens = Seam<IGameScreens>;
template <>
IGameScreens& GameScreens::Fallback();
