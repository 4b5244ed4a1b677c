// A main-mode level file: it loads whole or not at all, a refusal is always reported, and every
// piece's position and rotation read as finite numbers.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

#include <glm/gtc/quaternion.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver();
    Fuzz::WriteResource("Config/Levels/Levels/Fuzz.json", Fuzz::Text(data, size));
    ConfigCtrl::Reset();
    Fuzz::TakeErrors();
    const bool loaded = ConfigCtrl::LoadLevelCfg("Levels", "Fuzz");
    const int errors = Fuzz::TakeErrors();
    FUZZ_CHECK(loaded == (errors == 0));
    FUZZ_CHECK(loaded == ConfigCtrl::levelCfg.has_value());
    if (!loaded) return 0;
    for (const BusConfig& bus : ConfigCtrl::levelCfg->Buses) {
        const glm::vec3 p = bus.BusPos();
        const glm::quat q = bus.BusRotation();
        FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        FUZZ_CHECK(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                   std::isfinite(q.w));
    }
    return 0;
}
