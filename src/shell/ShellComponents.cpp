#include "shell/GameComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "shell/GameMain.h"
#include "shell/GameStart.h"
#include "shell/ViewManager.h"

void RegisterShellComponents() {
    ComponentRegistry::Register<GameStart>("GameStart");
    ComponentRegistry::Register<GameMain>("GameMain");
    ComponentRegistry::Register<ViewManager>("ViewManager");
}
