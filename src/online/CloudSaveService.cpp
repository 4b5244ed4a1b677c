#include "online/CloudSaveService.h"

#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Kelto {

CloudSaveService::CloudSaveService(GameServerApi& api, ICloudSaveAdapter& a,
                                   const GoogleSdkLocalConfig& c)
    : gameServerApi(api), adapter(a), config(c) {
    // Progress a failed upload could not deliver before the last run ended.
    isDirty = Prefs::GetInt(PendingKey, 0) == 1;
}

CloudSaveService::~CloudSaveService() {
    syncCoroutine.Stop();
    delayedSaveCoroutine.Stop();
    saveCoroutine.Stop();
    retryCoroutine.Stop();
}

void CloudSaveService::SetDirty() {
    isDirty = true;
    if (Prefs::GetInt(PendingKey, 0) != 1) (void)Prefs::SetInt(PendingKey, 1);
}

void CloudSaveService::ForgetPending() {
    if (Prefs::HasKey(PendingKey)) (void)Prefs::DeleteKey(PendingKey);
}

bool CloudSaveService::IsOwnRecord(const std::string& record) {
    for (const char* key : {LastSentKey, LastDeliveredKey})
        if (Prefs::HasKey(key) && Prefs::GetString(key) == record) return true;
    return false;
}

void CloudSaveService::TryInitialSync(Component& host, std::function<void()> onCompleted) {
    // A new sign-in: whatever a refused session stopped may go out again.
    retryCoroutine.Stop();
    auto called = std::make_shared<bool>(false);
    std::function<void()> once = [called, onCompleted = std::move(onCompleted)] {
        if (*called) return;
        *called = true;
        if (onCompleted) onCompleted();
    };
    syncCoroutine = host.StartRoutine(InitialSync(&host, once));
    // An inactive host runs nothing; the caller is never left waiting.
    if (!syncCoroutine.IsRunning()) once();
}

Routine CloudSaveService::InitialSync(Component* host, std::function<void()> onCompleted) {
    // The local side is taken before anything arrives, so the merge compares like with like.
    std::optional<GameCloudSaveData> local = adapter.BuildSnapshot();
    using Result = ServiceResult<CloudSaveLoadData>;
    auto reply = std::make_shared<std::optional<Result>>();
    gameServerApi.LoadCloudData(*host, config.GetCloudSaveKey(),
                                [reply](Result r) { *reply = std::move(r); });
    co_await Until([r = reply.get()] { return r->has_value(); });

    const Result& r = **reply;
    if (r.Success && r.Data && !r.Data->value.empty() && IsOwnRecord(r.Data->value)) {
        Log::Info("CloudSaveService: the cloud holds this device's own record; nothing to merge");
    } else if (r.Success && r.Data && !r.Data->value.empty()) {
        std::optional<GameCloudSaveData> remote = adapter.Deserialize(r.Data->value);
        adapter.ApplySnapshot(adapter.Merge(local, remote));
    } else if (!r.Success) {
        Log::Warning("CloudSaveService: initial download failed statusCode={} error={}",
                     r.StatusCode, r.ErrorMessage);
    }
    if (onCompleted) onCompleted();
    // The session was valid when the sync began; a download refused with 401 has ended it since.
    if (isDirty) SaveNow(*host, "initial_sync", sessionValid());
}

void CloudSaveService::MarkDirty(Component& host, const std::string& /*reason*/, bool canUpload) {
    SetDirty();
    if (!canUpload) return;
    if (saveCoroutine.IsRunning()) {
        saveQueuedAfterCurrent = true;
        return;
    }
    // A failed upload's retry carries this change; a new timer would undo the back-off.
    if (retryCoroutine.IsRunning()) return;
    if (!delayedSaveCoroutine.IsRunning())
        delayedSaveCoroutine = host.StartRoutine(DelayedSave(&host));
}

void CloudSaveService::SaveNow(Component& host, const std::string& /*reason*/, bool canUpload) {
    SetDirty();
    if (!canUpload) return;
    delayedSaveCoroutine.Stop();
    retryCoroutine.Stop();
    QueueImmediateSave(host);
}

void CloudSaveService::QueueImmediateSave(Component& host) {
    if (saveCoroutine.IsRunning()) {
        saveQueuedAfterCurrent = true;
        return;
    }
    saveCoroutine = host.StartRoutine(UploadLoop(&host));
}

Routine CloudSaveService::DelayedSave(Component* host) {
    co_await WaitSeconds(DelayedSaveSeconds);
    delayedSaveCoroutine = {};
    if (isDirty) QueueImmediateSave(*host);
}

Routine CloudSaveService::RetryLater(Component* host, double seconds) {
    co_await WaitSeconds(seconds);
    retryCoroutine = {};
    if (isDirty && sessionValid()) QueueImmediateSave(*host);
}

Routine CloudSaveService::UploadLoop(Component* host) {
    using Result = ServiceResult<nlohmann::json>;
    bool delivered = false;
    while (isDirty || saveQueuedAfterCurrent) {
        saveQueuedAfterCurrent = false;
        if (!isDirty) break;
        isDirty = false;
        CloudSaveRequest request{config.GetCloudSaveKey(),
                                 adapter.Serialize(adapter.BuildSnapshot())};
        // Kept before it goes out: the server may take it even when its reply never comes.
        (void)Prefs::SetString(LastSentKey, request.value);
        auto reply = std::make_shared<std::optional<Result>>();
        gameServerApi.SaveCloudData(*host, request, [reply](Result r) { *reply = std::move(r); });
        co_await Until([r = reply.get()] { return r->has_value(); });

        const Result& r = **reply;
        if (r.Success) {
            delivered = true;
            (void)Prefs::SetString(LastDeliveredKey, request.value);
            retryDelay = 0;
            continue;
        }
        // What this upload carried has not arrived: it goes out again with the next one.
        delivered = false;
        saveQueuedAfterCurrent = false;
        SetDirty();
        if (r.StatusCode == 401) {
            Log::Warning(
                "CloudSaveService: upload refused (HTTP 401); waiting for the next sign-in");
            break;
        }
        retryDelay =
            retryDelay <= 0 ? FirstRetrySeconds : std::min(retryDelay * 2, MaxRetrySeconds);
        Log::Warning("CloudSaveService: upload failed statusCode={} error={}; retry in {} s",
                     r.StatusCode, r.ErrorMessage, retryDelay);
        retryCoroutine = host->StartRoutine(RetryLater(host, retryDelay));
        break;
    }
    if (delivered && !isDirty) ForgetPending();
    saveCoroutine = {};
}

}  // namespace Kelto
