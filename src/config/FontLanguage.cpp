/*
 * Maps a LocalizationType to its language code by position, so the codes must keep the enum's
 * order.
 */
#include "config/FontLanguage.h"

#include <iterator>

const char* FontLanguageCode(LocalizationType type) {
    static const char* const codes[] = {"en", "zh", "ja", "ko", "id", "es",
                                        "fr", "ar", "pt", "de", "it"};
    // A negative value becomes a huge size_t, so the single comparison below catches it too.
    const auto i = static_cast<size_t>(type);
    return i < std::size(codes) ? codes[i] : "en";
}
