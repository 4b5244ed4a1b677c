#pragma once
// CloudSaveNotices: where the profile announces each change that the cloud save carries, with a
// reason text for the log. The profile sits below the online layer, so it only announces; the
// online facade listens while a start-up flow is registered (GoogleSdkRuntime::Register). The
// fallback drops every notice: offline, in tests of the profile alone, before the online layer
// starts. Main thread.
#include "platform/core/Seam.h"

#include <string>

class ICloudSaveNotices {
public:
    virtual ~ICloudSaveNotices() = default;
    // A change worth uploading at the next convenient moment.
    virtual void MarkCloudSaveDirty(const std::string& /*reason*/) {}
    // A change worth uploading at once (coins or items granted, skins bought).
    virtual void SaveCloudSaveNow(const std::string& /*reason*/) {}
};

using CloudSaveNotices = Seam<ICloudSaveNotices>;
template <>
ICloudSaveNotices& CloudSaveNotices::Fallback();
