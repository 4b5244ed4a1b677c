#include "progress/PictureCollection.h"

#include "progress/ProfileStore.h"

#include <algorithm>
#include <limits>

namespace {
std::string Info(int index, int count) {
    return std::to_string(index) + "-" + std::to_string(count);
}

// A count back from float sums: a stored count near the largest int plus what is poured in
// would not fit an int, and converting it unchecked is undefined.
int ToCount(double value) {
    return static_cast<int>(
        std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

void PictureCollection::CheckCollectInfo(State& s, const Binding& b) {
    int count = 0;
    s.collectIndex = b.readProgress(count);
    s.hasCollectedCount = static_cast<float>(count);
}

void PictureCollection::SaveCollectActLevel(State& s, const Binding& b, int index, int count) {
    if (index == -1) index = s.collectIndex;
    if (count == -1) count = ToCount(s.hasCollectedCount);
    b.writeProgress(Info(index, count));
}

void PictureCollection::AddCollect(State& s, const Binding& b, int count) {
    if (IsMax(s, b))
        s.collectedCount = 0;
    else
        s.collectedCount += count;
}

bool PictureCollection::IsMax(const State& s, const Binding& b) {
    const std::optional<IdConfig> cur = b.entry(s.collectIndex);
    if (!cur) return true;  // past the table (or no table): nothing left to fill
    return !b.entry(s.collectIndex + 1) && s.hasCollectedCount >= cur->Condition;
}

std::optional<IdConfig> PictureCollection::CurLevelData(const State& s, const Binding& b) {
    return b.entry(s.collectIndex);
}

int PictureCollection::GetCurLevelCondition(const State& s, const Binding& b) {
    const std::optional<IdConfig> cur = b.entry(s.collectIndex);
    return cur ? cur->Condition : 0;
}

float PictureCollection::GetProgRate(const State& s, const Binding& b) {
    const int need = GetCurLevelCondition(s, b);
    if (need <= 0) return 1.0f;  // a picture that needs nothing is full
    // A stored count beyond the need (a save from a longer album) shows a full picture.
    return std::clamp(s.hasCollectedCount / static_cast<float>(need), 0.0f, 1.0f);
}

void PictureCollection::CalculateProgress(State& s, const Binding& b) {
    const std::optional<IdConfig> cur = b.entry(s.collectIndex);
    if (!cur) {
        // No picture to pour into: the points have nowhere to go. Without this a screen that
        // pours until nothing completes would count completions forever.
        s.collectedCount = 0;
        return;
    }
    const float need = static_cast<float>(cur->Condition);
    const float total = s.hasCollectedCount + static_cast<float>(s.collectedCount);
    if (total < need) {
        s.collectedCount = 0;
        s.hasCollectedCount = total;
        b.writeProgress(Info(s.collectIndex, ToCount(total)));
        return;
    }
    s.hasCollectedCount = need;
    s.uplevel += 1;
    s.collectedCount = b.entry(s.collectIndex + 1) ? ToCount(double(total) - need) : 0;
}

int PictureCollection::GetStageCount(const State& s, const Binding& b) {
    const double need = GetCurLevelCondition(s, b);
    return ToCount(double(s.hasCollectedCount) + s.collectedCount - need);
}

bool PictureCollection::HasOpenLatestNew(const Binding& b) {
    return ProfileStore::GetInt(b.latestNewKey) == 1;
}

void PictureCollection::SetHasOpenLatestNew(const Binding& b) {
    ProfileStore::SetInt(b.latestNewKey, 1);
}
