#pragma once
// CollectActData: the weekly collection activity of the main mode. Won main levels collect cups
// that the start screen counts into the current stage of "Config/Activity/CollectionAct"; a
// finished stage pays its reward; every week the activity starts again from stage 0 (cups won
// and not yet counted are kept). Stored in the profile as "CollectActInfo" (stage "-" progress),
// "CollectActStartTime" and "CollectActCollectedCount". Static; main thread only; Reset()
// restores the launch state.
#include "config/LevelData.h"

#include <map>
#include <optional>

struct CollectActState {
    int collectedCount = 0;        // cups not yet counted (also stored)
    int collectLevel = 0;          // current stage
    float curProg = 0;             // cups counted into the current stage
    std::map<int, int> rewardDic;  // ItemType value -> count earned by this counting
    int preConditionNum = 0;       // conditionNum of the last stage, once all are done
    int uplevel = 0;               // stages completed, not yet animated
};

class CollectActData {
public:
    static inline CollectActState state{};
    static inline int& collectedCount = state.collectedCount;
    static inline int& collectLevel = state.collectLevel;
    static inline float& curProg = state.curProg;
    static inline std::map<int, int>& rewardDic = state.rewardDic;
    static inline int& preConditionNum = state.preConditionNum;
    static inline int& uplevel = state.uplevel;

    static void Reset() { state = CollectActState{}; }

    // A new week resets the stored stage and progress; then reads the waiting cups.
    static void CheckActTime();
    // Stage and progress from the profile.
    static void CheckCollectActInfo();
    // Cups of a won main level; ignored up to stored level 4 and once every stage is done.
    static void AddCollect(int count);
    // Counts the waiting cups into the current stage (see the source for the two outcomes).
    static void CalculateReward();
    // -1 for either keeps the current value.
    static void SaveCollectActLevel(int level, int prog);
    static bool IsGetMax();
    static std::optional<LevelData> CurLevelData();
    static std::optional<LevelData> GetCollectActLevelData(int index);
    static int GetProgValue() { return static_cast<int>(curProg); }
    static float GetProgRate();
    static int GetCurLevel() { return collectLevel; }
    static int GetCollectCount() { return collectedCount; }
    static const std::map<int, int>& GetReward() { return rewardDic; }
    static void ClearRewardDic() { rewardDic.clear(); }
    // A level of either mode starts: makes sure the main level index is loaded.
    static void SetCurLevelRate();
};
