// The main-mode level index: it loads or is refused with an error, and whatever it holds, every
// level number the game may ask for resolves inside the list.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver();
    Fuzz::WriteResource("Config/levelconfig.json", Fuzz::Text(data, size));
    ConfigCtrl::Reset();
    Fuzz::TakeErrors();
    const bool loaded = ConfigCtrl::LoadTotalConfig();
    FUZZ_CHECK(loaded == (Fuzz::TakeErrors() == 0));
    // Without an index every lookup tries the file again; that path is the loader's own.
    if (!loaded) return 0;
    const int count = ConfigCtrl::GetLevelCount();
    FUZZ_CHECK(count >= 0);
    for (int level : {0, 1, count - 1, count, count + 7, 1000000}) {
        const int resolved = ConfigCtrl::ResolveLevelIndex(level);
        if (count > 0) FUZZ_CHECK(resolved >= 0 && resolved < count);
        if (count > 0) FUZZ_CHECK(ConfigCtrl::GetLevelData(resolved).has_value());
    }
    return 0;
}
