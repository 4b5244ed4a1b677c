/*
 * Registers AudioSource under the name its templates give as "type".
 */
#include "platform/templates/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
}
