#include "progress/CollectData.h"

#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
const PictureCollectionBinding kBinding{
    &ConfigCtrl::GetCollectIdConfig,
    &PlayerInfoCtrl::GetCollectIndex,
    &PlayerInfoCtrl::SetCollectIndex,
    "CollectMainHasOpenLastestNew",
};
}  // namespace

void CollectData::CheckCollectInfo() {
    PictureCollection::CheckCollectInfo(state, kBinding);
}
void CollectData::SaveCollectActLevel(int index, int count) {
    PictureCollection::SaveCollectActLevel(state, kBinding, index, count);
}
void CollectData::AddCollect(int count) {
    PictureCollection::AddCollect(state, kBinding, count);
}
bool CollectData::IsMax() {
    return PictureCollection::IsMax(state, kBinding);
}
std::optional<IdConfig> CollectData::GetCollectIndexData(int index) {
    return kBinding.entry(index);
}
std::optional<IdConfig> CollectData::CurLevelData() {
    return PictureCollection::CurLevelData(state, kBinding);
}
int CollectData::GetCurLevelCondition() {
    return PictureCollection::GetCurLevelCondition(state, kBinding);
}
float CollectData::GetProgRate() {
    return PictureCollection::GetProgRate(state, kBinding);
}
void CollectData::CalculateProgress() {
    PictureCollection::CalculateProgress(state, kBinding);
}
int CollectData::GetStageCount() {
    return PictureCollection::GetStageCount(state, kBinding);
}
bool CollectData::HasOpenLatestNew() {
    return PictureCollection::HasOpenLatestNew(kBinding);
}
void CollectData::SetHasOpenLatestNew() {
    PictureCollection::SetHasOpenLatestNew(kBinding);
}
