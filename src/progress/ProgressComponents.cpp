/*
 * Registers PlayerInfoTick under the string name that templates use.
 */
#include "progress/ProgressComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "progress/PlayerInfoTick.h"

void RegisterProgressComponents() {
    ComponentRegistry::Register<PlayerInfoTick>("PlayerInfoTick");
}
