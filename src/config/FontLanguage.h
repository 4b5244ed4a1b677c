#pragma once
// FontLanguage: the text service's language code for a game language ("en", "ja", "ar", ...),
// which decides the face Han characters are shaped with. Any thread.
#include "common/GameEnums.h"

// "en" for a value outside the eleven languages.
const char* FontLanguageCode(LocalizationType type);
