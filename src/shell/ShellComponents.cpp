/*
 * Ties each shell component type to the name by which templates ask for it. The strings are
 * matched against template data, so a renamed class must keep its old string here or have its
 * templates changed too. A new shell component that templates name needs a line here.
 */
#include "shell/ShellComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "shell/ColourAssistMark.h"
#include "shell/DialogOpenManager.h"
#include "shell/GameMain.h"
#include "shell/GameStart.h"
#include "shell/TextSet.h"
#include "shell/TopLayerView.h"
#include "shell/UIImageSpriteSet.h"
#include "shell/ViewManager.h"

void RegisterShellComponents() {
    ComponentRegistry::Register<GameStart>("GameStart");
    ComponentRegistry::Register<GameMain>("GameMain");
    ComponentRegistry::Register<ViewManager>("ViewManager");
    ComponentRegistry::Register<TextSet>("TextSet");
    ComponentRegistry::Register<ColourAssistMark>("ColourAssistMark");
    ComponentRegistry::Register<UIImageSpriteSet>("UIImageSpriteSet");
    ComponentRegistry::Register<TopLayerView>("TopLayerView");
    ComponentRegistry::Register<DialogOpenManager>("DialogOpenManager");
}
