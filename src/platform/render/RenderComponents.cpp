/*
 * Registers the mesh and sprite renderers under the same names that their TypeName methods return.
 */
#include "platform/templates/PlatformComponents.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}
