#pragma once
// ShipMenuEntry: a component of the "Start" scene that gives the start screen's daily button
// the ship menu (it installs the ShipModeEntry seam while it lives) and brings a player back
// to that menu when the start scene is entered after a ship level. It also gives that menu the
// island screens (the ShipCollectEntry seam): the crystal screen after a won level and the
// album. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Seam.h"
#include "screens/main/ShipModeEntry.h"
#include "screens/ship/ShipCollectEntry.h"

#include <memory>

class ShipMenuEntry : public Component, public IShipModeEntry, public IShipCollectEntry {
public:
    void OpenShipStart() override;
    void OpenCollection() override;
    void OpenCollectGet() override;

    const char* TypeName() const override { return "ShipMenuEntry"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ShipModeEntry::Installation> installation;
    std::unique_ptr<ShipCollectEntry::Installation> islandsInstalled;
};
