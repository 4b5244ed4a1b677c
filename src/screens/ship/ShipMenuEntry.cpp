#include "screens/ship/ShipMenuEntry.h"

#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipStartView.h"

void ShipMenuEntry::OpenShipStart() {
    ShipStartView::OpenView();
}

void ShipMenuEntry::OpenCollection() {
    ShipCollectView::OpenView();
}

void ShipMenuEntry::OpenCollectGet() {
    // A crystal screen that cannot open must not leave the menu waiting for it.
    if (!ShipCollectGet::OpenView()) PlayerInfoCtrl::ShipHasDoneOneLevel = false;
}

void ShipMenuEntry::Awake() {
    installation = std::make_unique<ShipModeEntry::Installation>(this);
    islandsInstalled = std::make_unique<ShipCollectEntry::Installation>(this);
}

void ShipMenuEntry::Start() {
    // Back from a ship level (or asked to come back to the daily levels): the menu again.
    if (PlayerInfoCtrl::ShipHasDoneOneLevel || PlayerInfoCtrl::NeedOpenDaily) {
        PlayerInfoCtrl::NeedOpenDaily = false;
        ShipStartView::OpenView();
    }
}

void ShipMenuEntry::OnDestroy() {
    islandsInstalled.reset();
    installation.reset();
}
