#include "screens/ship/ShipScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"

void RegisterShipScreensComponents() {}
