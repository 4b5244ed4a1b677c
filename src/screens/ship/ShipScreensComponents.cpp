#include "screens/ship/ShipScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/ship/DailyDayItem.h"
#include "screens/ship/ShipBuySkinTipView.h"
#include "screens/ship/ShipMenuEntry.h"
#include "screens/ship/ShipSkinView.h"
#include "screens/ship/ShipSkinViewItem.h"
#include "screens/ship/ShipStartView.h"

void RegisterShipScreensComponents() {
    ComponentRegistry::Register<ShipStartView>("ShipStartView");
    ComponentRegistry::Register<DailyDayItem>("DailyDayItem");
    ComponentRegistry::Register<ShipSkinView>("ShipSkinView");
    ComponentRegistry::Register<ShipSkinViewItem>("ShipSkinViewItem");
    ComponentRegistry::Register<ShipBuySkinTipView>("ShipBuySkinTipView");
    ComponentRegistry::Register<ShipMenuEntry>("ShipMenuEntry");
}
