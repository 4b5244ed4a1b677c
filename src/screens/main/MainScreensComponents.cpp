#include "screens/main/MainScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/main/BuySkinTipView.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishCoinFly.h"
#include "screens/main/FinishView.h"
#include "screens/main/GameSceneView.h"
#include "screens/main/GetItemView.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/MainScreens.h"
#include "screens/main/ReturnConfirmView.h"

void RegisterMainScreensComponents() {
    ComponentRegistry::Register<BuySkinTipView>("BuySkinTipView");
    ComponentRegistry::Register<FailConfirmView>("FailConfirmView");
    ComponentRegistry::Register<FailView>("FailView");
    ComponentRegistry::Register<FinishCoinFly>("FinishCoinFly");
    ComponentRegistry::Register<FinishView>("FinishView");
    ComponentRegistry::Register<GameSceneView>("GameSceneView");
    ComponentRegistry::Register<GetItemView>("GetItemView");
    ComponentRegistry::Register<ItemBuyView>("ItemBuyView");
    ComponentRegistry::Register<MainScreens>("MainScreens");
    ComponentRegistry::Register<ReturnConfirmView>("ReturnConfirmView");
}
