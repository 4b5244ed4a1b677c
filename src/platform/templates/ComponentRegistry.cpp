/*
 * Maps type names to factories in one shared table, which Register fills and Create looks up to
 * build a component.
 */
#include "platform/templates/ComponentRegistry.h"

#include <map>

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // Registering a name again replaces its factory, so the last one wins.
    Table()[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Table().find(typeName);
    return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Table().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map keeps its keys sorted, so the names come out in order.
    for (const auto& [name, factory] : Table()) out.push_back(name);
    return out;
}
