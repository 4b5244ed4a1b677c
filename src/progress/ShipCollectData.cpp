/*
 * Supplies the ship album's config and its progress getter and setter to the shared album code.
 */
#include "progress/ShipCollectData.h"

#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"

[[maybe_unused]] const bool joinedShipCollectData =
    StaticState::Join("ShipCollectData", &ShipCollectData::Reset);

const PictureCollectionBinding& ShipCollectData::Binding() {
    // Built on the first call; later callers get the same object by reference.
    static const PictureCollectionBinding binding{
        &ConfigCtrl::GetShipCollectIdConfig,
        &PlayerInfoCtrl::GetShipCollectIndex,
        &PlayerInfoCtrl::SetShipCollectIndex,
        ProfileKeyId::ShipCollectMainHasOpenLastestNew,
    };
    return binding;
}
