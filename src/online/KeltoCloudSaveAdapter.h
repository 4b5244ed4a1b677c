#pragma once
// KeltoCloudSaveAdapter: this game's cloud record. The snapshot reads the profile through its
// getters; applying writes it back through its setters with the cloud-save notices suppressed
// (so the writes are not reported back), released on every path, then reloads the texts of the
// stored language. Merging keeps the better of both sides for progress, takes the cloud's
// settings, and never leaves a skin in use that is not owned.
//
// A downloaded record is untrusted: text above MaxRecordBytes, text that is not a JSON object,
// values of the wrong type or out of the profile's range are dropped (the local value stays) or
// clamped to the profile's bounds, and one warning names them. Stateless; main thread only.
#include "online/ICloudSaveAdapter.h"
#include "progress/ProfileSchema.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kelto {

class KeltoCloudSaveAdapter final : public ICloudSaveAdapter {
public:
    // A real record is about two kilobytes; anything far larger is not one of ours.
    static constexpr size_t MaxRecordBytes = 256 * 1024;
    static constexpr int MainSkinCount =
        ProfileSchema::Row(ProfileKeyId::SkinIndexState).members->max + 1;
    static constexpr int ShipSkinCount =
        ProfileSchema::Row(ProfileKeyId::ShipSkinIndexState).members->max + 1;
    static constexpr int ItemTypeCount = 5;  // ItemType values 0..4
    static constexpr int FirstDay =
        ProfileSchema::Row(ProfileKeyId::ShipMainDailyLevelDayState).members->min;
    static constexpr int LastDay =
        ProfileSchema::Row(ProfileKeyId::ShipMainDailyLevelDayState).members->max;
    static constexpr int BoxCount =
        ProfileSchema::Row(ProfileKeyId::ShipMainDailyBoxGiftState).members->max + 1;

    GameCloudSaveData BuildSnapshot() override;
    std::optional<GameCloudSaveData> Merge(
        const std::optional<GameCloudSaveData>& localData,
        const std::optional<GameCloudSaveData>& remoteData) override;
    void ApplySnapshot(const std::optional<GameCloudSaveData>& snapshot) override;
    std::string Serialize(const GameCloudSaveData& snapshot) override;
    std::optional<GameCloudSaveData> Deserialize(const std::string& json) override;

    // The pure rules, for the tests.
    static GameCloudSaveData MergeRecords(const GameCloudSaveData& local,
                                          const GameCloudSaveData& remote);
    // Sets every unlock key 0..4 that is missing to 0, then 1 for each item whose unlock level
    // `curLevel` has reached.
    static void ApplyUnlockFallback(GameCloudSaveData& record, int curLevel);
    // Brings a decoded record inside the profile's rules; what was dropped or clamped is added
    // to the two lists.
    static void Sanitize(GameCloudSaveData& record, std::vector<std::string>& dropped,
                         std::vector<std::string>& clamped);
};

}  // namespace Kelto
