#pragma once
// PictureAlbum: one static picture album, its state held per album type. Album supplies the
// table and profile keys through `static const PictureCollectionBinding& Binding()`; the rules
// themselves are PictureCollection's. Main thread only; Reset() restores the launch state.
#include "progress/PictureCollection.h"

template <typename Album>
class PictureAlbum {
public:
    static inline PictureCollectionState state{};
    static inline int& collectedCount = state.collectedCount;
    static inline int& collectIndex = state.collectIndex;
    static inline float& hasCollectedCount = state.hasCollectedCount;
    static inline int& uplevel = state.uplevel;

    static void Reset() { state = PictureCollectionState{}; }

    // collectIndex and hasCollectedCount from the profile (nothing stored: 0 and 0).
    static void CheckCollectInfo() { PictureCollection::CheckCollectInfo(state, Album::Binding()); }
    // Stores index "-" count; -1 for either keeps the current value.
    static void SaveCollectActLevel(int index, int count) {
        PictureCollection::SaveCollectActLevel(state, Album::Binding(), index, count);
    }
    // Earned points; nothing once the last picture is full.
    static void AddCollect(int count) {
        PictureCollection::AddCollect(state, Album::Binding(), count);
    }
    static bool IsMax() { return PictureCollection::IsMax(state, Album::Binding()); }
    static std::optional<IdConfig> GetCollectIndexData(int index) {
        return Album::Binding().entry(index);
    }
    static std::optional<IdConfig> CurLevelData() {
        return PictureCollection::CurLevelData(state, Album::Binding());
    }
    static int GetCurLevelCondition() {
        return PictureCollection::GetCurLevelCondition(state, Album::Binding());
    }
    static int GetCurIndex() { return collectIndex; }
    static int GetCollectCount() { return collectedCount; }
    static int GetProgValue() { return static_cast<int>(hasCollectedCount); }
    static float GetProgRate() { return PictureCollection::GetProgRate(state, Album::Binding()); }
    // Pours the waiting points into the current picture (see PictureCollection).
    static void CalculateProgress() {
        PictureCollection::CalculateProgress(state, Album::Binding());
    }
    // Points left over after the current picture.
    static int GetStageCount() { return PictureCollection::GetStageCount(state, Album::Binding()); }
    static bool HasOpenLatestNew() { return PictureCollection::HasOpenLatestNew(Album::Binding()); }
    static void SetHasOpenLatestNew() { PictureCollection::SetHasOpenLatestNew(Album::Binding()); }
};
