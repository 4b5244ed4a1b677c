#include "shell/GameState.h"

#include "shell/StartupServices.h"
#include "shell/Utility.h"
#include "shell/ViewManager.h"

void ResetGameState() {
    Utility::ResetCaches();
    ViewManager::Reset();
    StartupServices::Reset();
}
