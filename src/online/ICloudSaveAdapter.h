#pragma once
// ICloudSaveAdapter: what the cloud save needs from the game: a snapshot of the profile, the
// merge of a local and a downloaded record, writing a record back to the profile, and the
// record's text form. The service never looks inside a record. Main thread only.
#include "online/GameCloudSaveData.h"

#include <optional>
#include <string>

namespace Kelto {

class ICloudSaveAdapter {
public:
    virtual ~ICloudSaveAdapter() = default;
    virtual GameCloudSaveData BuildSnapshot() = 0;
    // Either side may be missing; both missing gives none.
    virtual std::optional<GameCloudSaveData> Merge(
        const std::optional<GameCloudSaveData>& localData,
        const std::optional<GameCloudSaveData>& remoteData) = 0;
    // A missing record does nothing.
    virtual void ApplySnapshot(const std::optional<GameCloudSaveData>& snapshot) = 0;
    virtual std::string Serialize(const GameCloudSaveData& snapshot) = 0;
    // None for empty text or text that is not a record; never throws.
    virtual std::optional<GameCloudSaveData> Deserialize(const std::string& json) = 0;
};

}  // namespace Kelto
