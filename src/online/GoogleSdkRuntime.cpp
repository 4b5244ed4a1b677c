/*
 * Routes static calls to whichever flow sits in the seam, or to a do-nothing fallback. Queries and
 * account actions go straight to the seam, while cloud-save notices must first pass a gate that
 * needs an installed flow and a zero suppression depth. Notices from the profile enter through a
 * listener installed beside the flow and meet the same gate.
 */
#include "online/GoogleSdkRuntime.h"

#include "progress/CloudSaveNotices.h"

template <>
Kelto::IBootstrapFlow& Kelto::BootstrapFlowSeam::Fallback() {
    // The base class itself serves as the fallback; as a function-local static it is built on
    // first use, whatever the order of static initialization.
    static Kelto::IBootstrapFlow offline;
    return offline;
}

namespace Kelto {
namespace {
int suppressDepth = 0;
const bool joined = StaticState::Join("GoogleSdkRuntime", &GoogleSdkRuntime::Reset);

bool Passes() {
    return BootstrapFlowSeam::IsInstalled() && suppressDepth <= 0;
}

// The profile's notices, passed on while a flow is registered.
class ProfileListener final : public ICloudSaveNotices {
public:
    void MarkCloudSaveDirty(const std::string& reason) override {
        GoogleSdkRuntime::MarkCloudSaveDirty(reason);
    }
    void SaveCloudSaveNow(const std::string& reason) override {
        GoogleSdkRuntime::SaveCloudSaveNow(reason);
    }
};
// Static storage keeps the pointer handed to CloudSaveNotices valid across registrations.
ProfileListener profileListener;
}  // namespace

void GoogleSdkRuntime::Register(IBootstrapFlow* flow) {
    BootstrapFlowSeam::Install(flow);
    CloudSaveNotices::Install(flow ? &profileListener : nullptr);
}

void GoogleSdkRuntime::Unregister(IBootstrapFlow* flow) {
    // A flow that is not the registered one leaves both the slot and the listener untouched, so
    // destroying a duplicate cannot disconnect the active flow.
    if (!flow || BootstrapFlow() != flow) return;
    BootstrapFlowSeam::Uninstall(flow);
    CloudSaveNotices::Uninstall(&profileListener);
}

IBootstrapFlow* GoogleSdkRuntime::BootstrapFlow() {
    // Tests the slot first because Get would otherwise answer with the fallback, which callers
    // could not tell from a real flow.
    return BootstrapFlowSeam::IsInstalled() ? &BootstrapFlowSeam::Get() : nullptr;
}

bool GoogleSdkRuntime::CanUseOnlineFeatures() {
    return BootstrapFlowSeam::Get().CanUseOnlineFeatures();
}

bool GoogleSdkRuntime::IsBootstrapCompleted() {
    return BootstrapFlowSeam::Get().IsBootstrapCompleted();
}

void GoogleSdkRuntime::MarkCloudSaveDirty(const std::string& reason) {
    // A notice stopped here is dropped, not queued; lowering the depth later does not replay it.
    if (Passes()) BootstrapFlowSeam::Get().MarkCloudSaveDirty(reason);
}

void GoogleSdkRuntime::SaveCloudSaveNow(const std::string& reason) {
    if (Passes()) BootstrapFlowSeam::Get().SaveCloudSaveNow(reason);
}

void GoogleSdkRuntime::NotifyCloudSaveChanged(const std::string& reason, bool saveNow) {
    if (saveNow)
        SaveCloudSaveNow(reason);
    else
        MarkCloudSaveDirty(reason);
}

void GoogleSdkRuntime::SuppressCloudSaveNotifications(bool suppress) {
    if (suppress)
        ++suppressDepth;
    else if (suppressDepth > 0)
        --suppressDepth;
}

int GoogleSdkRuntime::SuppressionDepth() {
    return suppressDepth;
}

// Without a flow the fallback's operations do nothing and never call back.
void GoogleSdkRuntime::Redeem(const std::string& code,
                              std::function<void(bool, const std::string&)> done) {
    // Suppression does not apply to this or the account actions below, only to save notices.
    BootstrapFlowSeam::Get().Redeem(code, std::move(done));
}

void GoogleSdkRuntime::RedeemDetailed(
    const std::string& code, std::function<void(const ServiceResult<RedeemResponseData>&)> done) {
    BootstrapFlowSeam::Get().RedeemDetailed(code, std::move(done));
}

void GoogleSdkRuntime::SignOut(std::function<void(bool, const std::string&)> done) {
    BootstrapFlowSeam::Get().SignOut(std::move(done));
}

void GoogleSdkRuntime::SwitchAccount(std::function<void(bool, const std::string&)> done) {
    BootstrapFlowSeam::Get().SwitchAccount(std::move(done));
}

void GoogleSdkRuntime::Reset() {
    suppressDepth = 0;
}

}  // namespace Kelto
