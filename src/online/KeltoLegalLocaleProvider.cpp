/*
 * Turns the interface language into a locale tag through a fixed switch; the profile is read apart
 * from that lookup, so LocaleFor itself depends on nothing but its argument.
 */
#include "online/KeltoLegalLocaleProvider.h"

#include "progress/PlayerInfoCtrl.h"

namespace Kelto {

std::string KeltoLegalLocaleProvider::LocaleFor(LocalizationType language) {
    switch (language) {
        case LocalizationType::CHN:
            return "zh-CN";
        case LocalizationType::JPN:
            return "ja-JP";
        case LocalizationType::KOR:
            return "ko-KR";
        case LocalizationType::IND:
            return "id-ID";
        case LocalizationType::SPA:
            return "es-ES";
        case LocalizationType::FRA:
            return "fr-FR";
        case LocalizationType::ARA:
            return "ar-SA";
        case LocalizationType::POR:
            return "pt-PT";
        case LocalizationType::DEU:
            return "de-DE";
        case LocalizationType::ITA:
            return "it-IT";
        default:
            return "en-US";
    }
}

// Reads the language anew at each call and keeps no copy, so a language change shows in the next
// call.
std::string KeltoLegalLocaleProvider::GetLegalLocale() const {
    return LocaleFor(PlayerInfoCtrl::GetLanguageType());
}

}  // namespace Kelto
