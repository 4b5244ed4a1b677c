#pragma once
// ComponentRegistry: the component types that templates may name in "type". Each subsystem
// registers its types once at start-up (RegisterGameComponents); registering twice is harmless.
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Null when the type is unknown.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};
