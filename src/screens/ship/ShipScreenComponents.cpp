/*
 * Defines a registration function that does nothing when it is called.
 */
#include "shell/GameComponents.h"

#include "platform/templates/ComponentRegistry.h"

void RegisterShipScreenComponents() {}
