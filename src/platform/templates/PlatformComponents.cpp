/*
 * Calls the four registration functions, physics first and audio last.
 */
#include "platform/templates/PlatformComponents.h"

void RegisterPlatformComponents() {
    RegisterPhysicsComponents();
    RegisterUiComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
}
