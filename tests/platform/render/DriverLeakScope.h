#pragma once
// DriverLeakScope: while one lives, the leak checker of sanitizer builds ignores new allocations.
// Render and font tests hold one: Mesa's driver, its JIT and fontconfig keep memory until the
// process ends, in frames the fast unwinder cannot name, so they cannot be suppressed by name.
// Everything else (and every other test) is still leak-checked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class DriverLeakScope {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeakScope() {
        __lsan_disable();
    }
    ~DriverLeakScope() {
        __lsan_enable();
    }
#endif
    DriverLeakScope(const DriverLeakScope&) = delete;
    DriverLeakScope& operator=(const DriverLeakScope&) = delete;
#if !defined(__SANITIZE_ADDRESS__)
    DriverLeakScope() = default;
#endif
};
