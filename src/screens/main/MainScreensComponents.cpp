#include "screens/main/MainScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/main/CoinBox.h"
#include "screens/main/CollectMain.h"
#include "screens/main/CollectionActView.h"
#include "screens/main/MainActivityManager.h"
#include "screens/main/MainBtnLeftTime.h"
#include "screens/main/ShopView.h"
#include "screens/main/ShopViewCoinItem.h"
#include "screens/main/SkinView.h"
#include "screens/main/SkinViewItem.h"
#include "screens/main/StartView.h"

void RegisterMainScreensComponents() {
    ComponentRegistry::Register<StartView>("StartView");
    ComponentRegistry::Register<CoinBox>("CoinBox");
    ComponentRegistry::Register<ShopView>("ShopView");
    ComponentRegistry::Register<ShopViewCoinItem>("ShopViewCoinItem");
    ComponentRegistry::Register<SkinView>("SkinView");
    ComponentRegistry::Register<SkinViewItem>("SkinViewItem");
    ComponentRegistry::Register<CollectMain>("CollectMain");
    ComponentRegistry::Register<CollectionActView>("CollectionActView");
    ComponentRegistry::Register<MainActivityManager>("MainActivityManager");
    ComponentRegistry::Register<MainBtnLeftTime>("MainBtnLeftTime");
}
