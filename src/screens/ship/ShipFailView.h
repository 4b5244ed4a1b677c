#pragma once
// ShipFailView ("UI/GameScene/Ship/ShipFailView"): tells why the ship level was lost ("tilesFail"
// for a stuck board or a full wait line, "bombExploded" for a bomb) and offers to try the same
// level again or to go back to the ship menu. Opened by the ship screens on a loss; one
// instance while open. The back key goes back like the close button. Main thread only. An
// unknown reason logs one line and shows the stuck-board text.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <array>

class ShipFailView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipFailView";
    static constexpr std::array<const char*, 2> failTipKey = {"tilesFail", "bombExploded"};
    static inline int failResultIdx = 0;

    static ShipFailView* OpenView(int failResult);
    static void CloseView();
    static ShipFailView* Instance();

    void OnClickTryAgain();
    void OnClickClose();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipFailView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowReason();
};
