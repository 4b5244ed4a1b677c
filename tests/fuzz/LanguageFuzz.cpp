// A language file: it replaces the texts whole or is refused with an error that keeps the
// texts shown before; a formatted text with any arguments is built without reading past them.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver();
    ConfigCtrl::Reset();
    ConfigCtrl::LocalizationKeys = {{"before", "kept"}};
    Fuzz::WriteResource("Config/Localizations/ENG.json", Fuzz::Text(data, size));
    Fuzz::TakeErrors();
    const bool loaded = ConfigCtrl::SetLocalizationKeys(LocalizationType::ENG);
    FUZZ_CHECK(loaded == (Fuzz::TakeErrors() == 0));
    if (!loaded) {
        FUZZ_CHECK(ConfigCtrl::LocalizationKeys.size() == 1);
        FUZZ_CHECK(ConfigCtrl::GetStringByKey("before") == "kept");
        return 0;
    }
    for (const auto& [key, text] : ConfigCtrl::LocalizationKeys) {
        FUZZ_CHECK(ConfigCtrl::GetStringByKey(key) == text);
        (void)ConfigCtrl::GetFormatString(key, {"1", "two"});
    }
    Fuzz::TakeErrors();
    return 0;
}
