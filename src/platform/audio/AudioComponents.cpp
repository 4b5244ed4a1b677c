#include "platform/templates/PlatformComponents.h"

#include "platform/templates/ComponentRegistry.h"

void RegisterAudioComponents() {}
