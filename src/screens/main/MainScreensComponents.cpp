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
#include "screens/main/LanguageView.h"
#include "screens/main/LanguageViewItem.h"
#include "screens/main/MainActivityManager.h"
#include "screens/main/MainBtnLeftTime.h"
#include "screens/main/MainScreens.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/RewardScreenHost.h"
#include "screens/main/RewardView.h"
#include "screens/main/ScoreView.h"
#include "screens/main/ScoreViewOffer.h"
#include "screens/main/SettingView.h"
#include "screens/main/ShopView.h"
#include "screens/main/ShopViewCoinItem.h"
#include "screens/main/SkinView.h"
#include "screens/main/SkinViewItem.h"
#include "screens/main/StartView.h"
#include "screens/main/TipsView.h"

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
    ComponentRegistry::Register<LanguageView>("LanguageView");
    ComponentRegistry::Register<LanguageViewItem>("LanguageViewItem");
    ComponentRegistry::Register<MainActivityManager>("MainActivityManager");
    ComponentRegistry::Register<MainBtnLeftTime>("MainBtnLeftTime");
    ComponentRegistry::Register<MainScreens>("MainScreens");
    ComponentRegistry::Register<ReturnConfirmView>("ReturnConfirmView");
    ComponentRegistry::Register<RewardScreenHost>("RewardScreenHost");
    ComponentRegistry::Register<RewardView>("RewardView");
    ComponentRegistry::Register<ScoreView>("ScoreView");
    ComponentRegistry::Register<ScoreViewOffer>("ScoreViewOffer");
    ComponentRegistry::Register<SettingView>("SettingView");
    ComponentRegistry::Register<ShopView>("ShopView");
    ComponentRegistry::Register<ShopViewCoinItem>("ShopViewCoinItem");
    ComponentRegistry::Register<SkinView>("SkinView");
    ComponentRegistry::Register<SkinViewItem>("SkinViewItem");
    ComponentRegistry::Register<StartView>("StartView");
    ComponentRegistry::Register<TipsView>("TipsView");
}
