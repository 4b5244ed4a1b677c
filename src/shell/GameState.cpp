/*
 * Calls each controller's own reset in turn and gives GameScreens a null. The list is written by
 * hand, so a new static controller is covered by this function only once its reset is added here.
 */
#include "shell/GameState.h"

#include "bus/GameLogic.h"
#include "bus/GameScreens.h"
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/AudioManager.h"
#include "shell/GameStart.h"
#include "shell/StartupServices.h"
#include "shell/TopLayerView.h"
#include "common/Utility.h"
#include "shell/VibrationManager.h"
#include "shell/ViewManager.h"

void ResetGameState() {
    Utility::ResetCaches();
    ViewManager::Reset();
    StartupServices::Reset();
    GameStart::Reset();
    PlayerInfoCtrl::Reset();
    ConfigCtrl::Reset();
    AudioManager::Reset();
    VibrationManager::Reset();
    TopLayerView::Reset();
    GameLogic::ResetStatics();
    GameScreens::Set(nullptr);
}
