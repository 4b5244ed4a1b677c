#pragma once
// PlatInfo: the platform switches the channel SDK reports (GetPlatInfo). One shared instance,
// ChannelAgent::PlatData; main thread. Plain record.
#include <cstdint>
#include <string>

namespace Zintra {

struct PlatInfo {
    std::int32_t facebookShow = 0;
    std::int32_t facebookEffectShow = 0;
    std::int32_t evalShow = 0;
    std::string PlatInfoZoneId;
    bool isPlatInfoReady = true;
    std::string webGLPlat = "android";
};

}  // namespace Zintra
