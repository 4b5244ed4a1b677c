#include "game/GameComponents.h"

#include "bus/BusComponents.h"
#include "platform/templates/PlatformComponents.h"
#include "progress/ProgressComponents.h"
#include "shell/ShellComponents.h"
#include "ship/ShipComponents.h"
#include "widgets/WidgetComponents.h"

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterShellComponents();
    RegisterProgressComponents();
    RegisterBusComponents();
    RegisterShipComponents();
    RegisterWidgetComponents();
}
