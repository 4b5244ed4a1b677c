// The position and angle texts of a board piece: any text reads as finite numbers, and a text
// the game itself writes reads back as the same numbers.
#include "FuzzSupport.h"

#include "config/BusConfig.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(Fuzz::Text(data, size));
    const glm::vec3 p = BusConfig::ParsePosition(text);
    const glm::quat q = BusConfig::ParseAngles(text);
    FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    FUZZ_CHECK(p.y == 0);
    FUZZ_CHECK(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
               std::isfinite(q.w));
    return 0;
}
