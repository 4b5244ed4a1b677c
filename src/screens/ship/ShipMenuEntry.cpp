#include "screens/ship/ShipMenuEntry.h"

#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipStartView.h"

void ShipMenuEntry::OpenShipStart() {
    ShipStartView::OpenView();
}

void ShipMenuEntry::Awake() {
    installation = std::make_unique<ShipModeEntry::Installation>(this);
}

void ShipMenuEntry::Start() {
    // Back from a ship level (or asked to come back to the daily levels): the menu again.
    if (PlayerInfoCtrl::ShipHasDoneOneLevel || PlayerInfoCtrl::NeedOpenDaily) {
        PlayerInfoCtrl::NeedOpenDaily = false;
        ShipStartView::OpenView();
    }
}

void ShipMenuEntry::OnDestroy() {
    installation.reset();
}
