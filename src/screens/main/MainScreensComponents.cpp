#include "screens/main/MainScreensComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/main/LanguageView.h"
#include "screens/main/LanguageViewItem.h"
#include "screens/main/RewardScreenHost.h"
#include "screens/main/RewardView.h"
#include "screens/main/ScoreView.h"
#include "screens/main/ScoreViewOffer.h"
#include "screens/main/SettingView.h"
#include "screens/main/TipsView.h"

void RegisterMainScreensComponents() {
    ComponentRegistry::Register<SettingView>("SettingView");
    ComponentRegistry::Register<LanguageView>("LanguageView");
    ComponentRegistry::Register<LanguageViewItem>("LanguageViewItem");
    ComponentRegistry::Register<TipsView>("TipsView");
    ComponentRegistry::Register<ScoreView>("ScoreView");
    ComponentRegistry::Register<ScoreViewOffer>("ScoreViewOffer");
    ComponentRegistry::Register<RewardView>("RewardView");
    ComponentRegistry::Register<RewardScreenHost>("RewardScreenHost");
}
