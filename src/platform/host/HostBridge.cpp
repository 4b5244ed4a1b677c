/*
 * Supplies the bridge used when no other is installed: lookups answer false and releases do
 * nothing, while whatever would have to return an object or a call's result throws HostError.
 */
#include "platform/host/HostBridge.h"

namespace {
// The desktop: there is no Java side at all.
class AbsentHost final : public IHostBridge {
public:
    bool IsPresent() const override { return false; }
    bool FindClass(std::string_view) override { return false; }
    HostObject CurrentActivity() override { throw HostError(kAbsent); }
    HostObject NewObject(std::string_view) override { throw HostError(kAbsent); }
    HostValue CallStatic(std::string_view, std::string_view, const HostArgs&) override {
        throw HostError(kAbsent);
    }
    HostValue Call(HostObject, std::string_view, const HostArgs&) override {
        throw HostError(kAbsent);
    }
    void Release(HostObject) override {}

private:
    static constexpr const char* kAbsent = "host application not present";
};
}  // namespace

template <>
IHostBridge& HostBridge::Fallback() {
    static AbsentHost absent;
    return absent;
}

// Nothing is converted: a result of 5 or true gives an empty string, not "5" or "true", so a
// caller cannot tell those from a null.
std::string HostString(const HostValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}
