#pragma once
// DeviceTool: device identity and battery from the host ("com.teskol.nativeaccess.DeviceTool"),
// and stopping the game. Static; main thread. Without the host, or when its call fails, a
// query answers nullopt (one warning per run on the desktop, one error line per failed call).
#include <cstdint>
#include <optional>
#include <string>

namespace Zintra {

class DeviceTool {
public:
    static constexpr const char* kClass = "com.teskol.nativeaccess.DeviceTool";

    static std::optional<std::string> GetUniqueID();
    static std::optional<std::string> GetUUID();
    static std::optional<std::int32_t> GetBatteryLevel();
    // Logs "NEW STOP Game!!" and leaves through the channel bridge's exit (the activity's
    // "ExitGame", or quitting the application).
    static void StopGame();

    static void Reset();
};

}  // namespace Zintra
