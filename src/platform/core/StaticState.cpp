/*
 * Keeps one list of reset functions, filled by Join and walked backwards by both resets; a scene
 * reset runs only the entries joined with Scene scope.
 */
#include "platform/core/StaticState.h"

namespace {
struct Entry {
    // Only the pointer is kept, so the text must outlive the list, as a string literal does.
    const char* name;
    void (*reset)();
    StaticScope scope;
};

// A function-local list: joins run during static initialisation, in any order of files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ResetWhere(bool sceneOnly) {
    const std::vector<Entry>& entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!sceneOnly || it->scope == StaticScope::Scene) it->reset();
}
}  // namespace

// Nothing is deduplicated: a name joined twice is reset twice and listed twice.
bool StaticState::Join(const char* name, void (*reset)(), StaticScope scope) {
    Entries().push_back(Entry{name, reset, scope});
    return true;
}

void StaticState::ResetAll() {
    ResetWhere(false);
}

void StaticState::ResetScene() {
    ResetWhere(true);
}

std::vector<std::string> StaticState::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.name);
    return names;
}
