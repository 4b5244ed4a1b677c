/*
 * Passes vibration requests to a device that is handed over in two steps. InstallDevice stores and
 * owns it, then GetVibManager makes it active; until that second call, requests only reach the
 * warning. The active pointer owns nothing and refers to the installed device.
 */
#include "shell/VibrationManager.h"

#include "platform/core/StaticState.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"

namespace {
struct VibrationState {
    std::unique_ptr<VibrationManager::Device> installed;
    VibrationManager::Device* active = nullptr;
};
VibrationState& State() {
    static VibrationState state;
    return state;
}
}  // namespace

void VibrationManager::GetVibManager() {
    VibrationState& s = State();
    // Checked before the host, so an installed device is used even where no host is available.
    if (s.installed) {
        s.active = s.installed.get();
        return;
    }
    if (!Host::IsAvailable()) {
        Host::WarnAbsentOnce("VibrationManager");
        return;
    }
    Log::Error("VibrationManager: the host has no {}", kHostClass);
}

void VibrationManager::Vibrate(int64_t milliseconds, int32_t amplitude) {
    if (Device* d = State().active) {
        d->Vibrate(milliseconds, amplitude);
    } else {
        Host::WarnAbsentOnce("VibrationManager");
    }
}

void VibrationManager::VibratePattern(const std::vector<int64_t>& pattern) {
    if (Device* d = State().active) {
        d->VibratePattern(pattern);
    } else {
        Host::WarnAbsentOnce("VibrationManager");
    }
}

VibrationManager::Device* VibrationManager::vibrationManager() {
    return State().active;
}

void VibrationManager::InstallDevice(std::unique_ptr<Device> device) {
    VibrationState& s = State();
    // Cleared before the assignment below destroys the old device, so active never points to a
    // deleted object.
    s.active = nullptr;
    s.installed = std::move(device);
}

[[maybe_unused]] const bool joinedVibrationManager =
    StaticState::Join("VibrationManager", &VibrationManager::Reset);

void VibrationManager::Reset() {
    State().active = nullptr;
    State().installed.reset();
}
