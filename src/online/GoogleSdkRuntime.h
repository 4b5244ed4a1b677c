#pragma once
// GoogleSdkRuntime: the static door through which gameplay reaches the online start-up flow
// without holding it. The profile store announces every change the cloud save carries here;
// screens ask for an immediate save after a grant. With no flow registered (offline, tests, or
// before the online layer starts) every call is a quiet no-op and queries answer false.
//
// The online layer registers one IBootstrapFlow when its flow object is created and unregisters
// it when the object dies. The cloud-save adapter brackets the application of a downloaded save
// with SuppressCloudSaveNotifications(true/false) so that its own writes are not reported back.
// Main thread only. The facade never owns the flow; the flow's slot is a seam (see Seam) whose
// fallback is the harmless IBootstrapFlow itself. While a flow is registered the facade also
// listens to the profile's CloudSaveNotices.
#include "online/RedeemResponseData.h"
#include "online/ServiceResult.h"
#include "platform/core/Seam.h"

#include <functional>
#include <string>

namespace Kelto {

// What the online start-up flow offers the facade. Every operation has a harmless default so a
// flow (or a test double) only overrides what it serves.
class IBootstrapFlow {
public:
    virtual ~IBootstrapFlow() = default;
    virtual bool CanUseOnlineFeatures() const { return false; }
    virtual bool IsBootstrapCompleted() const { return false; }
    // A change worth uploading at the next convenient moment.
    virtual void MarkCloudSaveDirty(const std::string& /*reason*/) {}
    // A change worth uploading at once (coins or items granted, skins bought).
    virtual void SaveCloudSaveNow(const std::string& /*reason*/) {}
    virtual void Redeem(const std::string& /*code*/,
                        std::function<void(bool success, const std::string& message)> /*done*/) {}
    virtual void RedeemDetailed(
        const std::string& /*code*/,
        std::function<void(const ServiceResult<RedeemResponseData>&)> /*done*/) {}
    virtual void SignOut(std::function<void(bool success, const std::string& message)> /*done*/) {}
    virtual void SwitchAccount(
        std::function<void(bool success, const std::string& message)> /*done*/) {}
};

using BootstrapFlowSeam = Seam<IBootstrapFlow>;

class GoogleSdkRuntime {
public:
    static void Register(IBootstrapFlow* flow);
    // Clears the registration only when `flow` is the registered one.
    static void Unregister(IBootstrapFlow* flow);
    // The registered flow, or null.
    static IBootstrapFlow* BootstrapFlow();

    static bool CanUseOnlineFeatures();
    static bool IsBootstrapCompleted();

    static void MarkCloudSaveDirty(const std::string& reason);
    static void SaveCloudSaveNow(const std::string& reason);
    static void NotifyCloudSaveChanged(const std::string& reason, bool saveNow);
    // Nested: true raises the depth, false lowers it (never below 0). Notices pass only at 0.
    static void SuppressCloudSaveNotifications(bool suppress);
    static int SuppressionDepth();

    // Without a flow nothing happens and the callback is not invoked.
    static void Redeem(const std::string& code,
                       std::function<void(bool success, const std::string& message)> done);
    static void RedeemDetailed(const std::string& code,
                               std::function<void(const ServiceResult<RedeemResponseData>&)> done);
    static void SignOut(std::function<void(bool success, const std::string& message)> done);
    static void SwitchAccount(std::function<void(bool success, const std::string& message)> done);

    // Forgets the depth (the flow's slot resets with every seam).
    static void Reset();
};

}  // namespace Kelto

template <>
Kelto::IBootstrapFlow& Kelto::BootstrapFlowSeam::Fallback();
