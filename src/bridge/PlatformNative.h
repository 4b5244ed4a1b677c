#pragma once
// PlatformNative: the product name from the host ("com.teskol.nativeaccess.ApplicationNative").
// Static; main thread. Nullopt without the host (one warning per run) or when the host fails
// ("-1 getProductName error " and the host's message, logged as an error).
#include <optional>
#include <string>

namespace Zintra {

class PlatformNative {
public:
    static constexpr const char* kClass = "com.teskol.nativeaccess.ApplicationNative";

    static std::optional<std::string> getProductName();
};

}  // namespace Zintra
