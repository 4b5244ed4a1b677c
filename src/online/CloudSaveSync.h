#pragma once
// CloudSaveSync: what the start-up flow asks of the cloud save: the initial pull and merge after
// sign-in, and the dirty / save-now notices it forwards. Until the cloud save is built in, the
// fallback reports the initial sync done at once and ignores the notices, so start-up never
// waits on it. Whoever implements it installs it through the seam. Main thread only.
#include "platform/core/Seam.h"

#include <functional>
#include <string>

class Component;

namespace Kelto {

class ICloudSaveSync {
public:
    virtual ~ICloudSaveSync() = default;
    // Calls `done` exactly once, whether the sync worked or not.
    virtual void BeginInitialSync(Component& /*host*/, std::function<void()> done) { done(); }
    virtual void MarkDirty(Component& /*host*/, const std::string& /*reason*/, bool /*canUpload*/) {
    }
    virtual void SaveNow(Component& /*host*/, const std::string& /*reason*/, bool /*canUpload*/) {}
};

using CloudSaveSync = Seam<ICloudSaveSync>;

}  // namespace Kelto

template <>
Kelto::ICloudSaveSync& Kelto::CloudSaveSync::Fallback();
