#pragma once
// CollectData: the main-mode picture album ("Config/collect"; won main levels earn points; only the
// count is fed, no screen reads it yet). Progress is stored in the profile as "CollectedInfo" =
// index "-" count; points not yet poured in live only in memory. Static; main thread only; Reset()
// restores the launch state.
#include "progress/PictureCollection.h"

class CollectData {
public:
    static inline PictureCollectionState state{};
    static inline int& collectedCount = state.collectedCount;
    static inline int& collectIndex = state.collectIndex;
    static inline float& hasCollectedCount = state.hasCollectedCount;
    static inline int& uplevel = state.uplevel;

    static void Reset() { state = PictureCollectionState{}; }

    // collectIndex and hasCollectedCount from the profile (nothing stored: 0 and 0).
    static void CheckCollectInfo();
    // Stores index "-" count; -1 for either keeps the current value.
    static void SaveCollectActLevel(int index, int count);
    // Earned points; nothing once the last picture is full.
    static void AddCollect(int count);
    static bool IsMax();
    static std::optional<IdConfig> GetCollectIndexData(int index);
    static std::optional<IdConfig> CurLevelData();
    static int GetCurLevelCondition();
    static int GetCurIndex() { return collectIndex; }
    static int GetCollectCount() { return collectedCount; }
    static int GetProgValue() { return static_cast<int>(hasCollectedCount); }
    static float GetProgRate();
    // Pours the waiting points into the current picture (see PictureCollection).
    static void CalculateProgress();
    // Points left over after the current picture.
    static int GetStageCount();
    static bool HasOpenLatestNew();
    static void SetHasOpenLatestNew();
};
