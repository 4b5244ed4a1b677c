#pragma once
// ShipCollectGet ("UI/Common/Ship/ShipCollectGet"): the crystal screen over the ship menu, where
// the crystals of won ship levels are poured into the island (its content is ShipCollectMain).
// Opened by the ship menu after a won ship level or from its island button; one at a time.
// Main thread only. A template that does not load logs one line and nothing opens.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

class GameObject;

class ShipCollectGet final : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/Ship/ShipCollectGet";

    static ShipCollectGet* OpenView();
    static void CloseView();
    static ShipCollectGet* Instance();
    // The open screen object, or null.
    static GameObject* myView();

    const char* TypeName() const override { return "ShipCollectGet"; }
    void OnDestroy() override;
};
