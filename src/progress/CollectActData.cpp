/*
 * Keeps the weekly activity's progress in static fields and mirrors it to the profile.
 * CheckActTime handles the week change and loads the waiting cups, then CheckCollectActInfo loads
 * stage and progress; AddCollect and CalculateReward rely on those loaded values. Being past the
 * last stage is not stored: it is recognised by the config having no entry for collectLevel.
 */
#include "progress/CollectActData.h"

#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ProfileStore.h"

#include <algorithm>

namespace {
// Cups count from the sixth main level on (stored level 5 after the win's raise).
constexpr int kLastLevelWithoutCups = 4;

// Called after each change to the waiting cups in this code, so they survive a restart.
void StoreCollectedCount() {
    ProfileStore::SetInt(ProfileKeyId::CollectActCollectedCount, CollectActData::collectedCount);
}
}  // namespace

[[maybe_unused]] const bool joinedCollectActData =
    StaticState::Join("CollectActData", &CollectActData::Reset);

void CollectActData::CheckActTime() {
    const int64_t start = PlayerInfoCtrl::GetLatestCollectActStartTime();
    const int64_t week = Utility::GetCollectActStartStamp();
    // Resets only the stored stage and progress, and stamps the new week so later calls in it skip
    // this. The fields in memory keep their old values until CheckCollectActInfo runs.
    if (start < week) {
        PlayerInfoCtrl::SaveCollectActLevel(0, 0);
        PlayerInfoCtrl::SaveCollectActStartTime(week);
    }
    collectedCount = ProfileStore::GetInt(ProfileKeyId::CollectActCollectedCount);
}

void CollectActData::CheckCollectActInfo() {
    int prog = 0;
    collectLevel = PlayerInfoCtrl::GetCollectActInfo(prog);
    curProg = static_cast<float>(prog);
    if (IsGetMax()) {
        // Here collectLevel is one past the final stage, so the stage before it supplies the
        // number to show.
        const std::optional<LevelData> last = GetCollectActLevelData(collectLevel - 1);
        preConditionNum = last ? last->conditionNum : 0;
    }
}

void CollectActData::AddCollect(int count) {
    if (PlayerInfoCtrl::GetSavedLevel() <= kLastLevelWithoutCups || IsGetMax()) return;
    collectedCount += count;
    StoreCollectedCount();
}

// Finishes at most one stage per call. With conditionNum 10, curProg 4 and 9 waiting cups, the
// total is 13: the reward is added, curProg becomes 10 and 3 cups keep waiting. With 3 waiting
// cups the total is 7, which is saved as progress, and none are left.
void CollectActData::CalculateReward() {
    const std::optional<LevelData> stage = CurLevelData();
    float total = static_cast<float>(preConditionNum);
    if (stage) {
        total = curProg + static_cast<float>(collectedCount);
        if (total >= static_cast<float>(stage->conditionNum)) {
            // The stage is done: the start screen stores the next stage and reloads.
            rewardDic[stage->itemType] += stage->itemCount;
            curProg = static_cast<float>(stage->conditionNum);
            preConditionNum = stage->conditionNum;
            collectedCount = static_cast<int>(total) - stage->conditionNum;
            StoreCollectedCount();
            uplevel += 1;
            // Neither collectLevel nor the stored stage has moved on yet; only the leftover cups
            // are saved.
            return;
        }
    }
    // With no stage left, total is still preConditionNum, so the progress stays at the last
    // stage's number and waiting cups are cleared.
    curProg = total;
    collectedCount = 0;
    StoreCollectedCount();
    PlayerInfoCtrl::SaveCollectActLevel(collectLevel, static_cast<int>(curProg));
}

void CollectActData::SaveCollectActLevel(int level, int prog) {
    if (level == -1) level = collectLevel;
    if (prog == -1) prog = static_cast<int>(curProg);
    PlayerInfoCtrl::SaveCollectActLevel(level, prog);
}

bool CollectActData::IsGetMax() {
    return !CurLevelData();
}

std::optional<LevelData> CollectActData::CurLevelData() {
    return ConfigCtrl::GetCollectionActLevelData(collectLevel);
}

std::optional<LevelData> CollectActData::GetCollectActLevelData(int index) {
    return ConfigCtrl::GetCollectionActLevelData(index);
}

float CollectActData::GetProgRate() {
    const std::optional<LevelData> stage = CurLevelData();
    // Also avoids dividing by zero.
    if (!stage || stage->conditionNum <= 0) return 1.0f;
    // Stored progress beyond the stage (a save from another activity table) shows a full bar.
    return std::clamp(curProg / static_cast<float>(stage->conditionNum), 0.0f, 1.0f);
}

void CollectActData::SetCurLevelRate() {
    if (!ConfigCtrl::totalCfg) ConfigCtrl::LoadTotalConfig();
}
