#include "screens/main/MainScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"

void RegisterMainScreensComponents() {}
