/*
 * Registers the platform's component types first, then the game's, by calling a function that each
 * subsystem defines in its own folder.
 */
#include "shell/GameComponents.h"

#include "platform/templates/PlatformComponents.h"

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterShellComponents();
    RegisterProgressComponents();
    RegisterBusComponents();
    RegisterShipComponents();
    RegisterMainScreenComponents();
    RegisterShipScreenComponents();
    RegisterWidgetComponents();
    RegisterOnlineComponents();
    RegisterBridgeComponents();
}
