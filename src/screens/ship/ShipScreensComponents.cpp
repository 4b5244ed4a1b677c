#include "screens/ship/ShipScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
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
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipScreensHost.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"

void RegisterShipScreensComponents() {
    ComponentRegistry::Register<ShipScreensHost>("ShipScreensHost");
    ComponentRegistry::Register<ShipGameSceneView>("ShipGameSceneView");
    ComponentRegistry::Register<ShipTipsView>("ShipTipsView");
    ComponentRegistry::Register<ShipFinishView>("ShipFinishView");
    ComponentRegistry::Register<ShipFailView>("ShipFailView");
    ComponentRegistry::Register<ShipReturnConfirmView>("ShipReturnConfirmView");
    ComponentRegistry::Register<ShipUnlockRoleTypeView>("ShipUnlockRoleTypeView");
    ComponentRegistry::Register<ShipCollectGet>("ShipCollectGet");
    ComponentRegistry::Register<ShipCollectMain>("ShipCollectMain");
    ComponentRegistry::Register<ShipCollectCrystalFlyParent>("ShipCollectCrystalFlyParent");
    ComponentRegistry::Register<ShipCollectCrystalFly>("ShipCollectCrystalFly");
    ComponentRegistry::Register<ShipCollectNewView>("ShipCollectNewView");
    ComponentRegistry::Register<ShipCollectView>("ShipCollectView");
    ComponentRegistry::Register<ShipCollectViewItem>("ShipCollectViewItem");
}
