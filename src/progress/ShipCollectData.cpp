#include "progress/ShipCollectData.h"

#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
const PictureCollectionBinding kBinding{
    &ConfigCtrl::GetShipCollectIdConfig,
    &PlayerInfoCtrl::GetShipCollectIndex,
    &PlayerInfoCtrl::SetShipCollectIndex,
    "ShipCollectMainHasOpenLastestNew",
};
}  // namespace

void ShipCollectData::CheckCollectInfo() {
    PictureCollection::CheckCollectInfo(state, kBinding);
}
void ShipCollectData::SaveCollectActLevel(int index, int count) {
    PictureCollection::SaveCollectActLevel(state, kBinding, index, count);
}
void ShipCollectData::AddCollect(int count) {
    PictureCollection::AddCollect(state, kBinding, count);
}
bool ShipCollectData::IsMax() {
    return PictureCollection::IsMax(state, kBinding);
}
std::optional<IdConfig> ShipCollectData::GetCollectIndexData(int index) {
    return kBinding.entry(index);
}
std::optional<IdConfig> ShipCollectData::CurLevelData() {
    return PictureCollection::CurLevelData(state, kBinding);
}
int ShipCollectData::GetCurLevelCondition() {
    return PictureCollection::GetCurLevelCondition(state, kBinding);
}
float ShipCollectData::GetProgRate() {
    return PictureCollection::GetProgRate(state, kBinding);
}
void ShipCollectData::CalculateProgress() {
    PictureCollection::CalculateProgress(state, kBinding);
}
int ShipCollectData::GetStageCount() {
    return PictureCollection::GetStageCount(state, kBinding);
}
bool ShipCollectData::HasOpenLatestNew() {
    return PictureCollection::HasOpenLatestNew(kBinding);
}
void ShipCollectData::SetHasOpenLatestNew() {
    PictureCollection::SetHasOpenLatestNew(kBinding);
}
