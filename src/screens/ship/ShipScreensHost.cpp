#include "screens/ship/ShipScreensHost.h"

#include "bridge/AdsPlayManager.h"
#include "platform/core/StaticState.h"
#include "screens/ship/ShipBuySkinTipView.h"
#include "screens/ship/ShipFailView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipGameSceneView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"

namespace {
// The host serving now, so that the next scene's host may take over from it.
ShipScreensHost* serving = nullptr;
[[maybe_unused]] const bool joined =
    StaticState::Join("ShipScreensHost", [] { serving = nullptr; });
}  // namespace

void ShipScreensHost::Awake() {
    const bool someoneElse = ShipScreens::IsInstalled() && &ShipScreens::Get() != serving;
    if (someoneElse) return;
    installation = std::make_unique<ShipScreens::Installation>(this);
    serving = this;
}

void ShipScreensHost::OnDestroy() {
    installation.reset();
    if (serving == this) serving = nullptr;
}

void ShipScreensHost::OpenGameSceneView() {
    ShipGameSceneView::OpenView();
    StartRoutine(AfterLevelBuilt());
}

Routine ShipScreensHost::AfterLevelBuilt() {
    // The screen opens while the scene wakes; the level's record is read with the level, on
    // the scene's first frame.
    co_await WaitSeconds(0);
    if (ShipGameSceneView* view = ShipGameSceneView::Instance()) view->ShowLevelTip();
    ShipBuySkinTipView::CheckOpen();
    ShipUnlockRoleTypeView::OpenIfNew();
}

void ShipScreensHost::OpenFinishView() {
    ShipFinishView::OpenView();
}

void ShipScreensHost::OpenFailView(int failResult) {
    ShipFailView::OpenView(failResult);
}

void ShipScreensHost::ShowBannerAd() {
    Zintra::AdsPlayManager::ShowBanner();
}
