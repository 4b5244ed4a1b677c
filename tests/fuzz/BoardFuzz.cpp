// A level file played: the first byte picks the mode (main board or ship grid), the rest is the
// level. Whatever it holds, the scene is built, lives through a second of play with taps spread
// over the screen, and is left again, without a crash, a leak or a hang.
#include "FuzzSupport.h"

#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"

#include <glm/vec2.hpp>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    HeadlessDriver& driver = Fuzz::Driver(true);
    const bool ship = data[0] & 1;
    const std::string_view level = Fuzz::Text(data + 1, size - 1);
    if (ship) {
        Fuzz::WriteResource("Config/ShipLevel/Fuzz.json", level);
        Fuzz::WriteResource("Config/shiplevelconfig.json", R"({"TotalConfig":[{"name":"Fuzz"}]})");
        PlayerInfoCtrl::SaveShipLevel(0);
    } else {
        Fuzz::WriteResource("Config/Levels/Levels/Fuzz.json", level);
        Fuzz::WriteResource("Config/levelconfig.json",
                            R"({"TotalConfig":[{"name":"Fuzz"},{"name":"Fuzz"}]})");
        // Level 1: the tutorial's pointer of level 0 is a path of its own.
        PlayerInfoCtrl::SaveLevel(data[0] & 2 ? 0 : 1);
    }
    if (!driver.LoadScene(ship ? "ShipGame" : "Game")) return 0;
    driver.StepFrames(3);
    for (int i = 0; i < 8; ++i) {
        driver.Tap(glm::vec2(96 + 192 * (i % 4), 300 + 250 * (i / 4)));
        driver.StepFrames(4);
    }
    driver.StepSeconds(0.5);
    driver.LoadScene("Boot");
    driver.StepFrame();
    Fuzz::TakeErrors();
    return 0;
}
