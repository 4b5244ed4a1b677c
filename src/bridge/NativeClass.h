#pragma once
// NativeClass: one of the host's utility classes (package com.teskol.nativeaccess), looked up
// once and kept. Ready() is what every wrapper asks before a call: on the desktop (no host) it
// logs the feature's one warning (Host::WarnAbsentOnce) and says no; with a host whose class is
// missing it logs one error the first time and says no from then on. Main thread.
#include "platform/host/HostBridge.h"

#include <optional>
#include <string>

namespace Zintra {

class NativeClass {
public:
    NativeClass(const char* feature, const char* className)
        : feature(feature), className(className) {}

    bool Ready();
    // Calls a static method; nullopt with one error line when the host throws.
    std::optional<HostValue> CallStatic(const char* method, const HostArgs& args);
    const char* Name() const { return className; }
    void Reset() { found.reset(); }

private:
    const char* feature;
    const char* className;
    std::optional<bool> found;
};

}  // namespace Zintra
