/*
 * Makes the collider and camera components known to the component registry under their class
 * names.
 */
#include "platform/templates/PlatformComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<Camera>("Camera");
}
