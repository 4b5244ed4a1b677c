/*
 * Binds five ship-mode component classes to text names in the ComponentRegistry;
 * RegisterShipComponents has to run before anything asks the registry for one of these names.
 */
#include "ship/ShipComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "ship/NodeDisableEx.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"

void RegisterShipComponents() {
    ComponentRegistry::Register<ShipGameLogic>("ShipGameLogic");
    ComponentRegistry::Register<NodeExample>("NodeExample");
    ComponentRegistry::Register<NodeDisableEx>("NodeDisableEx");
    ComponentRegistry::Register<ShipEx>("ShipEx");
    ComponentRegistry::Register<ShipRoleInstance>("ShipRoleInstance");
}
