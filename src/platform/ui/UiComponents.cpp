#include "platform/templates/PlatformComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Canvas.h"

void RegisterUiComponents() { ComponentRegistry::Register<Canvas>("Canvas"); }
