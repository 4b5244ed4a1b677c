/*
 * Connects the main-mode album to its config table and profile entries; the state and rules come
 * from PictureAlbum and PictureCollection.
 */
#include "progress/CollectData.h"

#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"

[[maybe_unused]] const bool joinedCollectData =
    StaticState::Join("CollectData", &CollectData::Reset);

const PictureCollectionBinding& CollectData::Binding() {
    // Holds function pointers, so the config and profile are read when a rule calls them, not
    // here.
    static const PictureCollectionBinding binding{
        &ConfigCtrl::GetCollectIdConfig,
        &PlayerInfoCtrl::GetCollectIndex,
        &PlayerInfoCtrl::SetCollectIndex,
        ProfileKeyId::CollectMainHasOpenLastestNew,
    };
    return binding;
}
