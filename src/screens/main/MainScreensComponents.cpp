/*
 * Ties component names to C++ classes in one pass over the registry, so that templates can ask for
 * these components by name. Each class is registered under its own class name.
 */
#include "screens/main/MainScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/main/BuySkinTipView.h"
#include "screens/main/CoinBox.h"
#include "screens/main/CollectMain.h"
#include "screens/main/CollectionActView.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishCoinFly.h"
#include "screens/main/FinishView.h"
#include "screens/main/GameSceneView.h"
#include "screens/main/GetItemView.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/MainActivityManager.h"
#include "screens/main/MainBtnLeftTime.h"
#include "screens/main/MainScreens.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/ShopView.h"
#include "screens/main/ShopViewCoinItem.h"
#include "screens/main/SkinView.h"
#include "screens/main/SkinViewItem.h"
#include "screens/main/StartView.h"

// A new component needs its header included above and a line here. The string is independent of
// the type: renaming a class leaves the string as it was, and it has to go on matching the name
// the templates use.
void RegisterMainScreensComponents() {
    ComponentRegistry::Register<BuySkinTipView>("BuySkinTipView");
    ComponentRegistry::Register<CoinBox>("CoinBox");
    ComponentRegistry::Register<CollectMain>("CollectMain");
    ComponentRegistry::Register<CollectionActView>("CollectionActView");
    ComponentRegistry::Register<FailConfirmView>("FailConfirmView");
    ComponentRegistry::Register<FailView>("FailView");
    ComponentRegistry::Register<FinishCoinFly>("FinishCoinFly");
    ComponentRegistry::Register<FinishView>("FinishView");
    ComponentRegistry::Register<GameSceneView>("GameSceneView");
    ComponentRegistry::Register<GetItemView>("GetItemView");
    ComponentRegistry::Register<ItemBuyView>("ItemBuyView");
    // Worth registering although its button does nothing, because this component is what hides its
    // own object at Start.
    ComponentRegistry::Register<MainActivityManager>("MainActivityManager");
    ComponentRegistry::Register<MainBtnLeftTime>("MainBtnLeftTime");
    // Not a view itself: it connects the board to the in-game, finish and fail screens, and
    // without it the board would be left with the logging fallback.
    ComponentRegistry::Register<MainScreens>("MainScreens");
    ComponentRegistry::Register<ReturnConfirmView>("ReturnConfirmView");
    ComponentRegistry::Register<ShopView>("ShopView");
    ComponentRegistry::Register<ShopViewCoinItem>("ShopViewCoinItem");
    ComponentRegistry::Register<SkinView>("SkinView");
    ComponentRegistry::Register<SkinViewItem>("SkinViewItem");
    ComponentRegistry::Register<StartView>("StartView");
}
