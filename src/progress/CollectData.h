#pragma once
// CollectData: the main-mode picture album ("Config/collect"; won main levels earn points; only the
// count is fed, no screen reads it yet). Progress is stored in the profile as "CollectedInfo" =
// index "-" count; points not yet poured in live only in memory.
#include "progress/PictureAlbum.h"

class CollectData : public PictureAlbum<CollectData> {
public:
    static const PictureCollectionBinding& Binding();
};
