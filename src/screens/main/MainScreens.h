#pragma once
// MainScreens: the screens around the main board, as the board's screen seam (GameScreens)
// sees them. A component of the "Game" scene installs it when it wakes and removes it when it
// dies, so the board of that scene opens the in-game, finish and fail screens; a board
// without it plays with the seam's logging fallback. Screens installed in the seam before the
// scene wakes stay (a recorder's, in tests of the board alone) and this one stays out. Opening the
// in-game screen also looks for the skin offer of this level start. Main thread only.
#include "bus/GameScreens.h"
#include "platform/core/Component.h"

#include <memory>

class MainScreens final : public Component, public IGameScreens {
public:
    void OpenGameSceneView() override;
    void FlushIconProg() override;
    void SetItemCount() override;
    void ShowVipItemBtnAnim(const std::string& trigger) override;
    void HideDirBoardTip() override;
    void OpenFinishView() override;
    void OpenFailView() override;
    void FloatingText(const std::string& key) override;

    const char* TypeName() const override { return "MainScreens"; }
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GameScreens::Installation> installed;
};
