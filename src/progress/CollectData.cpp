#include "progress/CollectData.h"

#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"

const PictureCollectionBinding& CollectData::Binding() {
    static const PictureCollectionBinding binding{
        &ConfigCtrl::GetCollectIdConfig,
        &PlayerInfoCtrl::GetCollectIndex,
        &PlayerInfoCtrl::SetCollectIndex,
        "CollectMainHasOpenLastestNew",
    };
    return binding;
}
