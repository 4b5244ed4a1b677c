#pragma once
// VibrationManager: forwards vibration requests to the host application's vibration object
// ("com.zintrale.zintranative.VibrationManager", made with the current activity). Off Android
// there is no host: GetVibManager creates nothing, and requests do nothing after one warning.
// The Android bridge installs the device that wraps the host object. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

class VibrationManager {
public:
    static constexpr const char* kHostClass = "com.zintrale.zintranative.VibrationManager";

    // What the host's vibration object can do.
    class Device {
    public:
        virtual ~Device() = default;
        virtual void Vibrate(int64_t milliseconds, int32_t amplitude) = 0;
        virtual void VibratePattern(const std::vector<int64_t>& pattern) = 0;
    };

    // Once at start-up: on a host, keeps the installed device as the vibration object; with no
    // host, logs one warning and leaves it empty.
    static void GetVibManager();
    static void Vibrate(int64_t milliseconds, int32_t amplitude);
    static void VibratePattern(const std::vector<int64_t>& pattern);

    // The vibration object, or null when there is none (always on the desktop).
    static Device* vibrationManager();
    // The bridge (or a test) hands over the object GetVibManager will take.
    static void InstallDevice(std::unique_ptr<Device> device);
    static void Reset();
};
