#pragma once
// PictureCollection: the rules shared by the two picture albums (ShipCollectData over
// "Config/shipcollect", CollectData over "Config/collect"): earned points wait in memory until
// a screen pours them into the current picture; a full picture unlocks the next; points beyond
// the last picture are dropped. The album's state and its table/profile keys are passed in, so
// both static records keep their own state. Main thread only.
#include "config/CollectConfig.h"
#include "progress/ProfileSchema.h"

#include <optional>
#include <string>

struct PictureCollectionState {
    int collectedCount = 0;       // earned, not yet poured in (memory only)
    int collectIndex = 0;         // current picture in the table
    float hasCollectedCount = 0;  // already in the current picture (a whole number)
    int uplevel = 0;              // pictures completed by this pour, not yet presented
};

struct PictureCollectionBinding {
    std::optional<IdConfig> (*entry)(int index);  // the table
    int (*readProgress)(int& condition);          // "<index>-<count>" from the profile
    void (*writeProgress)(const std::string& info);
    ProfileKeyId latestNewKey;  // the "newest picture presented" flag
};

class PictureCollection {
public:
    using State = PictureCollectionState;
    using Binding = PictureCollectionBinding;

    static void CheckCollectInfo(State& s, const Binding& b);
    static void SaveCollectActLevel(State& s, const Binding& b, int index, int count);
    static void AddCollect(State& s, const Binding& b, int count);
    static bool IsMax(const State& s, const Binding& b);
    static std::optional<IdConfig> CurLevelData(const State& s, const Binding& b);
    static int GetCurLevelCondition(const State& s, const Binding& b);
    static float GetProgRate(const State& s, const Binding& b);
    static void CalculateProgress(State& s, const Binding& b);
    static int GetStageCount(const State& s, const Binding& b);
    static bool HasOpenLatestNew(const Binding& b);
    static void SetHasOpenLatestNew(const Binding& b);
};
