/*
 * Asks the host's static device methods for their answers and converts the returned variant to the
 * type the caller expects. The queries share one NativeClass, which Reset clears. StopGame does
 * not use that class and goes through AndroidChannelAgent instead.
 */
#include "bridge/DeviceTool.h"

#include "bridge/AndroidChannelAgent.h"
#include "bridge/NativeClass.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"

namespace Zintra {

namespace {
NativeClass& Class() {
    static NativeClass c("DeviceTool", DeviceTool::kClass);
    return c;
}

std::optional<std::string> StringQuery(const char* method) {
    std::optional<HostValue> v = Class().CallStatic(method, {});
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    // An answer with no value counts as an empty string, so callers can tell it from nullopt,
    // which means a failed call or a wrong type.
    if (std::holds_alternative<std::monostate>(*v)) return std::string();
    Log::Error("DeviceTool: {} did not answer a string", method);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> DeviceTool::GetUniqueID() {
    return StringQuery("getUniqueID");
}

std::optional<std::string> DeviceTool::GetUUID() {
    return StringQuery("getUUID");
}

std::optional<std::int32_t> DeviceTool::GetBatteryLevel() {
    std::optional<HostValue> v = Class().CallStatic("getBatteryLevel", {});
    if (!v) return std::nullopt;
    // Only the 32-bit integer alternative is accepted; a level that came as the text "85" would be
    // logged and give nullopt.
    if (const auto* i = std::get_if<std::int32_t>(&*v)) return *i;
    Log::Error("DeviceTool: getBatteryLevel did not answer a number");
    return std::nullopt;
}

void DeviceTool::StopGame() {
    Log::Error("NEW STOP Game!!");
    AndroidChannelAgent::ExitGame();
}

[[maybe_unused]] const bool joinedDeviceTool = StaticState::Join("DeviceTool", &DeviceTool::Reset);

void DeviceTool::Reset() {
    Class().Reset();
}

}  // namespace Zintra
