/*
 * Keeps the one open crystal screen in a ScreenSlot: the static calls all go through that slot,
 * and OnDestroy tells it to forget the view.
 */
#include "screens/ship/ShipCollectGet.h"

#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"

ShipCollectGet* ShipCollectGet::Instance() {
    return ScreenSlot<ShipCollectGet>::Get();
}

GameObject* ShipCollectGet::myView() {
    ShipCollectGet* v = Instance();
    return v ? &v->gameObject() : nullptr;
}

ShipCollectGet* ShipCollectGet::OpenView() {
    return ScreenSlot<ShipCollectGet>::Open();
}

void ShipCollectGet::CloseView() {
    ScreenSlot<ShipCollectGet>::Close();
}

void ShipCollectGet::OnDestroy() {
    ScreenSlot<ShipCollectGet>::Forget(this);
}
