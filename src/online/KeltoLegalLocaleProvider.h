#pragma once
// KeltoLegalLocaleProvider: the legal locale of the profile's interface language (Chinese
// "zh-CN", Japanese "ja-JP", ... Italian "it-IT"); English and any unknown value "en-US".
// Stateless; main thread only (reads the profile).
#include "common/GameEnums.h"
#include "online/ILegalLocaleProvider.h"

namespace Kelto {

class KeltoLegalLocaleProvider final : public ILegalLocaleProvider {
public:
    std::string GetLegalLocale() const override;
    static std::string LocaleFor(LocalizationType language);
};

}  // namespace Kelto
