#include "progress/ShipCollectData.h"

#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"

const PictureCollectionBinding& ShipCollectData::Binding() {
    static const PictureCollectionBinding binding{
        &ConfigCtrl::GetShipCollectIdConfig,
        &PlayerInfoCtrl::GetShipCollectIndex,
        &PlayerInfoCtrl::SetShipCollectIndex,
        "ShipCollectMainHasOpenLastestNew",
    };
    return binding;
}
