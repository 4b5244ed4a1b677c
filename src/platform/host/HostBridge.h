#pragma once
// HostBridge: the one way into the host application's Java side (the Android activity, the
// channel SDK, the native utility classes). Everything crosses a single narrow interface:
// look a class up, make an object, call a static or an object method by class, name and
// arguments, release an object, and hand over listeners that the host calls back.
//
// Owner: whoever installs an implementation (the Android start-up, a test's scripted host) keeps
// it for as long as it serves (see Seam). The fallback is the desktop's absent host: no class is
// found, no activity exists, and every call throws HostError.
//
// Thread: every call into the host is made on the main thread. Listener calls come back on the
// host's own thread, so a listener may only do thread-safe work there (post to the main thread).
//
// Failure: a call the host cannot make (missing class or method, a Java exception, no activity)
// throws HostError with the host's message; callers decide what that failure means.
#include "platform/core/Seam.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A Java object held by the game (the activity, a returned object, one it created). Zero is none.
struct HostObject {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const HostObject&) const = default;
};

// A game-side implementation of a Java interface. The host calls OnHostCall on its own thread
// with the method name and the call's arguments as a JSON array text: strings, numbers and
// booleans as themselves, string arrays as arrays, null as null, and any other object as a JSON
// object of its public no-argument getters by name plus "toString" (ANDROID.md beside this file
// says how the Android side builds it).
class IHostListener {
public:
    virtual ~IHostListener() = default;
    // The Java interface this listener implements ("com.teskol.channelagent.IEventListener").
    virtual const std::string& InterfaceName() const = 0;
    virtual void OnHostCall(std::string_view method, std::string_view argumentsJson) = 0;
};

// One argument or result of a host call. monostate is Java's void or null.
using HostValue =
    std::variant<std::monostate, bool, std::int32_t, std::string, std::vector<std::string>,
                 HostObject, std::shared_ptr<IHostListener>>;
using HostArgs = std::vector<HostValue>;

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IHostBridge {
public:
    virtual ~IHostBridge() = default;
    // False for the desktop's absent host.
    virtual bool IsPresent() const = 0;
    // True when the class can be loaded by name (dotted Java name).
    virtual bool FindClass(std::string_view className) = 0;
    // The application's current activity.
    virtual HostObject CurrentActivity() = 0;
    virtual HostObject NewObject(std::string_view className) = 0;
    virtual HostValue CallStatic(std::string_view className, std::string_view method,
                                 const HostArgs& args) = 0;
    virtual HostValue Call(HostObject target, std::string_view method, const HostArgs& args) = 0;
    // Lets go of an object the game holds; never throws.
    virtual void Release(HostObject object) = 0;
};

using HostBridge = Seam<IHostBridge>;
template <>
IHostBridge& HostBridge::Fallback();

// The value as a string, or empty when it is not one (a null string result reads as empty).
std::string HostString(const HostValue& value);
