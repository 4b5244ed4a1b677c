// A ship-mode level file: it loads whole or not at all, a refusal is always reported, and every
// question the board asks of the grid, inside it or just outside, has an answer.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver();
    Fuzz::WriteResource("Config/ShipLevel/Fuzz.json", Fuzz::Text(data, size));
    ConfigCtrl::Reset();
    Fuzz::TakeErrors();
    const bool loaded = ConfigCtrl::LoadShipLevelCfg("Fuzz");
    FUZZ_CHECK(loaded == (Fuzz::TakeErrors() == 0));
    FUZZ_CHECK(loaded == ConfigCtrl::shipLevelCfg.has_value());
    if (!loaded) return 0;
    const glm::ivec2 map = ConfigCtrl::GetMapSize();
    // The board walks its grid; a size the file claims must not make that walk unbounded.
    if (map.x < 0 || map.y < 0 || static_cast<long>(map.x) * map.y > 4096) return 0;
    for (int x = -1; x <= map.x; ++x) {
        for (int y = -1; y <= map.y; ++y) {
            (void)ConfigCtrl::GetCellArray(x, y);
            (void)ConfigCtrl::IsNodeDisable(x, y);
        }
    }
    return 0;
}
