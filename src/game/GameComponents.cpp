/*
 * Fills the component registry by calling each folder's own registration function in a fixed
 * sequence, platform first and ship screens last. A folder whose call is left out registers
 * nothing through here, so templates naming its components depend on this list.
 */
#include "game/GameComponents.h"

#include "bridge/BridgeComponents.h"
#include "bus/BusComponents.h"
#include "online/OnlineComponents.h"
#include "platform/templates/PlatformComponents.h"
#include "progress/ProgressComponents.h"
#include "screens/main/MainScreensComponents.h"
#include "screens/ship/ShipScreensComponents.h"
#include "shell/ShellComponents.h"
#include "ship/ShipComponents.h"
#include "widgets/WidgetComponents.h"

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterBridgeComponents();
    RegisterShellComponents();
    RegisterProgressComponents();
    RegisterBusComponents();
    RegisterShipComponents();
    RegisterWidgetComponents();
    RegisterOnlineComponents();
    RegisterMainScreensComponents();
    RegisterShipScreensComponents();
}
