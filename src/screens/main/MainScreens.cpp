/*
 * Passes the board's screen requests on to the static entry points of the views. Awake takes the
 * seam by holding an Installation, and OnDestroy gives it back. Requests aimed at the in-game
 * screen look it up afresh on each call and do nothing while none is open.
 */
#include "screens/main/MainScreens.h"

#include "screens/main/BuySkinTipView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishView.h"
#include "screens/main/GameSceneView.h"
#include "shell/TopLayerView.h"

void MainScreens::Awake() {
    // Screens installed by someone else (a recorder of a test) stay in charge.
    if (!GameScreens::IsInstalled()) installed = std::make_unique<GameScreens::Installation>(this);
}

void MainScreens::OnDestroy() {
    // If Awake found the seam already taken, installed is still null and this leaves the other
    // screens in place.
    installed.reset();
}

void MainScreens::OpenGameSceneView() {
    GameSceneView::OpenView();
    BuySkinTipView::CheckOpen();
}

void MainScreens::FlushIconProg() {
    if (GameSceneView* v = GameSceneView::Instance()) v->FlushIconProg();
}

void MainScreens::SetItemCount() {
    if (GameSceneView* v = GameSceneView::Instance()) v->SetItemCount();
}

void MainScreens::ShowVipItemBtnAnim(const std::string& trigger) {
    if (GameSceneView* v = GameSceneView::Instance()) v->ShowVipItemBtnAnim(trigger);
}

void MainScreens::HideDirBoardTip() {
    if (GameSceneView* v = GameSceneView::Instance()) v->HideDirBoardTip();
}

void MainScreens::OpenFinishView() {
    FinishView::OpenView();
}

void MainScreens::OpenFailView() {
    FailView::OpenView();
}

void MainScreens::FloatingText(const std::string& key) {
    TopLayerView::FloatingText(key);
}
