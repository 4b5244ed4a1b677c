#pragma once
// ShipCollectData: the ship island album of the ship mode ("Config/shipcollect"; won ship levels
// earn crystals that the crystal screen pours in). Progress is stored in the profile as
// "ShipCollectedInfo" = index "-" count; points not yet poured in live only in memory.
#include "progress/PictureAlbum.h"

class ShipCollectData : public PictureAlbum<ShipCollectData> {
public:
    static const PictureCollectionBinding& Binding();
};
