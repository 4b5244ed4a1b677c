#pragma once
// CloudSaveSync: what the start-up flow asks of the cloud save: the initial pull and merge after
// sign-in, and the dirty / save-now notices it forwards. The flow installs its CloudSaveService
// here while it lives (unless a test installed its own first). The fallback reports the initial
// sync done at once and ignores the notices, so nothing ever waits on it. Main thread only.
#include "platform/core/Seam.h"

#include <functional>
#include <string>

class Component;

namespace Kelto {

class ICloudSaveSync {
public:
    virtual ~ICloudSaveSync() = default;
    // Calls `onCompleted` exactly once, whether the sync worked or not.
    virtual void TryInitialSync(Component& /*host*/, std::function<void()> onCompleted) {
        onCompleted();
    }
    virtual void MarkDirty(Component& /*host*/, const std::string& /*reason*/, bool /*canUpload*/) {
    }
    virtual void SaveNow(Component& /*host*/, const std::string& /*reason*/, bool /*canUpload*/) {}
};

using CloudSaveSync = Seam<ICloudSaveSync>;

}  // namespace Kelto

template <>
Kelto::ICloudSaveSync& Kelto::CloudSaveSync::Fallback();
