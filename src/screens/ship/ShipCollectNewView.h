#pragma once
// ShipCollectNewView ("UI/Common/Ship/ShipCollectNewView"): presents an island picture the
// crystals have just completed. Closing it tells the crystal screen, which shows the picture
// joining the island and goes on pouring. One at a time (imgIndex is -1 while none is open);
// the back key closes it. Main thread only. An index past the album logs one line and opens
// nothing.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class ShipCollectNewView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/Ship/ShipCollectNewView";
    static inline int imgIndex = -1;

    // Opens for album entry `index`, unless a new picture is shown already.
    static ShipCollectNewView* OpenView(int index);
    static void CloseView();
    static ShipCollectNewView* Instance();

    void OnClickClose();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipCollectNewView"; }
    void Awake() override;
    void OnDestroy() override;
};
