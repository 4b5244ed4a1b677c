#pragma once
// ILegalLocaleProvider: which locale the legal bundle is asked for ("en-US", "fr-FR", ...).
#include <string>

namespace Kelto {

class ILegalLocaleProvider {
public:
    virtual ~ILegalLocaleProvider() = default;
    virtual std::string GetLegalLocale() const = 0;
};

}  // namespace Kelto
