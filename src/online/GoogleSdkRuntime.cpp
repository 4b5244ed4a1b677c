#include "online/GoogleSdkRuntime.h"

namespace Kelto {
namespace {
struct RuntimeState {
    IBootstrapFlow* flow = nullptr;
    int suppressDepth = 0;
};
RuntimeState& S() {
    static RuntimeState state;
    return state;
}
bool Passes() {
    return S().flow != nullptr && S().suppressDepth <= 0;
}
}  // namespace

void GoogleSdkRuntime::Register(IBootstrapFlow* flow) {
    S().flow = flow;
}

void GoogleSdkRuntime::Unregister(IBootstrapFlow* flow) {
    if (S().flow == flow) S().flow = nullptr;
}

IBootstrapFlow* GoogleSdkRuntime::BootstrapFlow() {
    return S().flow;
}

bool GoogleSdkRuntime::CanUseOnlineFeatures() {
    return S().flow != nullptr && S().flow->CanUseOnlineFeatures();
}

bool GoogleSdkRuntime::IsBootstrapCompleted() {
    return S().flow != nullptr && S().flow->IsBootstrapCompleted();
}

void GoogleSdkRuntime::MarkCloudSaveDirty(const std::string& reason) {
    if (Passes()) S().flow->MarkCloudSaveDirty(reason);
}

void GoogleSdkRuntime::SaveCloudSaveNow(const std::string& reason) {
    if (Passes()) S().flow->SaveCloudSaveNow(reason);
}

void GoogleSdkRuntime::NotifyCloudSaveChanged(const std::string& reason, bool saveNow) {
    if (saveNow)
        SaveCloudSaveNow(reason);
    else
        MarkCloudSaveDirty(reason);
}

void GoogleSdkRuntime::SuppressCloudSaveNotifications(bool suppress) {
    if (suppress)
        ++S().suppressDepth;
    else if (S().suppressDepth > 0)
        --S().suppressDepth;
}

int GoogleSdkRuntime::SuppressionDepth() {
    return S().suppressDepth;
}

void GoogleSdkRuntime::Redeem(const std::string& code,
                              std::function<void(bool, const std::string&)> done) {
    if (S().flow) S().flow->Redeem(code, std::move(done));
}

void GoogleSdkRuntime::SignOut(std::function<void()> done) {
    if (S().flow) S().flow->SignOut(std::move(done));
}

void GoogleSdkRuntime::SwitchAccount(std::function<void()> done) {
    if (S().flow) S().flow->SwitchAccount(std::move(done));
}

void GoogleSdkRuntime::Reset() {
    S() = RuntimeState{};
}

}  // namespace Kelto
