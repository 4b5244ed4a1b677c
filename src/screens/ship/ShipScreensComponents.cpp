/*
 * Registers the ship screens, their list entries and their scene components with
 * ComponentRegistry, each under a string equal to its class name. The screens rely on this when
 * they load or copy a template and then ask the object for its component by type.
 */
#include "screens/ship/ShipScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/ship/DailyDayItem.h"
#include "screens/ship/ShipBuySkinTipView.h"
#include "screens/ship/ShipCollectCrystalFly.h"
#include "screens/ship/ShipCollectCrystalFlyParent.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectMain.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipCollectViewItem.h"
#include "screens/ship/ShipFailView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipGameSceneView.h"
#include "screens/ship/ShipMenuEntry.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipScreensHost.h"
#include "screens/ship/ShipSkinView.h"
#include "screens/ship/ShipSkinViewItem.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"

// A new ship component needs its include above and a line here, with the same string that its
// TypeName returns.
void RegisterShipScreensComponents() {
    // ShipStartView expects this type on each day cell it copies and stops adding cells at the
    // first copy without it.
    ComponentRegistry::Register<DailyDayItem>("DailyDayItem");
    ComponentRegistry::Register<ShipBuySkinTipView>("ShipBuySkinTipView");
    ComponentRegistry::Register<ShipCollectCrystalFly>("ShipCollectCrystalFly");
    ComponentRegistry::Register<ShipCollectCrystalFlyParent>("ShipCollectCrystalFlyParent");
    ComponentRegistry::Register<ShipCollectGet>("ShipCollectGet");
    ComponentRegistry::Register<ShipCollectMain>("ShipCollectMain");
    ComponentRegistry::Register<ShipCollectNewView>("ShipCollectNewView");
    ComponentRegistry::Register<ShipCollectView>("ShipCollectView");
    ComponentRegistry::Register<ShipCollectViewItem>("ShipCollectViewItem");
    ComponentRegistry::Register<ShipFailView>("ShipFailView");
    ComponentRegistry::Register<ShipFinishView>("ShipFinishView");
    ComponentRegistry::Register<ShipGameSceneView>("ShipGameSceneView");
    // This one is a component of the "Start" scene and ShipScreensHost one of the "ShipGame"
    // scene; neither is opened as a view.
    ComponentRegistry::Register<ShipMenuEntry>("ShipMenuEntry");
    ComponentRegistry::Register<ShipReturnConfirmView>("ShipReturnConfirmView");
    ComponentRegistry::Register<ShipScreensHost>("ShipScreensHost");
    ComponentRegistry::Register<ShipSkinView>("ShipSkinView");
    // ShipSkinView looks for this type on each copy of its list template and ends the list when it
    // is absent.
    ComponentRegistry::Register<ShipSkinViewItem>("ShipSkinViewItem");
    ComponentRegistry::Register<ShipStartView>("ShipStartView");
    ComponentRegistry::Register<ShipTipsView>("ShipTipsView");
    ComponentRegistry::Register<ShipUnlockRoleTypeView>("ShipUnlockRoleTypeView");
}
