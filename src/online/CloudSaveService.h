#pragma once
// CloudSaveService: decides when the player's progress is downloaded from and uploaded to the
// cloud slot. Once per sign-in it downloads the slot, merges it with the device's profile and
// applies the result; after that every change marks the profile dirty, and changes are
// coalesced: a burst makes one upload 10 s after its first change, a change during an upload
// makes exactly one more, an explicit save request skips the wait, and never do two uploads run
// at once.
//
// An upload whose reply is not a success leaves the profile dirty and is tried again while the
// session is valid, 10 s later, then after twice the previous wait, up to 5 minutes, or at once
// on the next explicit save request; a success resets the wait. An HTTP 401 ends the retries
// until the next sign-in, whose initial sync uploads the dirty profile. A dirty profile that
// has not reached the cloud is remembered across restarts ("cloud_save_pending").
//
// The initial sync merges only a record some other device wrote. Each record this device sends
// is kept ("cloud_save_last_sent" before it goes out, "cloud_save_last_delivered" once the
// server took it); a slot holding one of them holds nothing the profile lacks, and the profile
// may hold changes made since that never went up (the game was killed, or the upload's reply
// was lost), which a merge would undo: the cloud's settings and skin in use win a merge, and the
// larger coin count wins even when the device spent the difference.
//
// Created and owned by the start-up flow, which is the host of every routine; holds references
// to the flow's client and adapter. Never raises; failures are log lines. Main thread only.
#include "online/CloudSaveSync.h"
#include "online/GameServerApi.h"
#include "online/GoogleSdkLocalConfig.h"
#include "online/ICloudSaveAdapter.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <string>

namespace Kelto {

class CloudSaveService final : public ICloudSaveSync {
public:
    static constexpr double DelayedSaveSeconds = 10;
    static constexpr double FirstRetrySeconds = 10;
    static constexpr double MaxRetrySeconds = 300;
    static constexpr const char* PendingKey = "cloud_save_pending";
    static constexpr const char* LastSentKey = "cloud_save_last_sent";
    static constexpr const char* LastDeliveredKey = "cloud_save_last_delivered";

    CloudSaveService(GameServerApi& gameServerApi, ICloudSaveAdapter& adapter,
                     const GoogleSdkLocalConfig& config);
    // Stops its routines: none may outlive the service on the host.
    ~CloudSaveService() override;
    CloudSaveService(const CloudSaveService&) = delete;
    CloudSaveService& operator=(const CloudSaveService&) = delete;

    // Whether a retry may still go out when its time comes (the flow passes its session test).
    void SetSessionCheck(std::function<bool()> check) { sessionValid = std::move(check); }

    void TryInitialSync(Component& host, std::function<void()> onCompleted) override;
    void MarkDirty(Component& host, const std::string& reason, bool canUpload) override;
    void SaveNow(Component& host, const std::string& reason, bool canUpload) override;

    bool IsDirty() const { return isDirty; }
    bool IsUploading() const { return saveCoroutine.IsRunning(); }
    bool HasDelayedSave() const { return delayedSaveCoroutine.IsRunning(); }
    bool HasPendingRetry() const { return retryCoroutine.IsRunning(); }
    // The wait before the next retry; 0 after a success.
    double RetryDelay() const { return retryDelay; }

private:
    Routine InitialSync(Component* host, std::function<void()> onCompleted);
    Routine DelayedSave(Component* host);
    Routine RetryLater(Component* host, double seconds);
    Routine UploadLoop(Component* host);
    void QueueImmediateSave(Component& host);
    void SetDirty();
    void ForgetPending();
    // Whether `record` is one this device sent (so the slot holds nothing it lacks).
    static bool IsOwnRecord(const std::string& record);

    GameServerApi& gameServerApi;
    ICloudSaveAdapter& adapter;
    const GoogleSdkLocalConfig& config;
    std::function<bool()> sessionValid = [] { return true; };

    bool isDirty = false;
    bool saveQueuedAfterCurrent = false;
    RoutineHandle syncCoroutine;
    RoutineHandle delayedSaveCoroutine;
    RoutineHandle saveCoroutine;
    RoutineHandle retryCoroutine;
    double retryDelay = 0;
};

}  // namespace Kelto
