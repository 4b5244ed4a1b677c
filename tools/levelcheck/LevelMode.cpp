/*
 * Holds the registered modes in a function-local static, built before the first registration needs
 * it.
 */
#include "LevelMode.h"

namespace {
std::vector<LevelMode>& Modes() {
    static std::vector<LevelMode> modes;
    return modes;
}
}  // namespace

const std::vector<LevelMode>& LevelModes() {
    return Modes();
}

LevelModeRegistration::LevelModeRegistration(LevelMode mode) {
    Modes().push_back(std::move(mode));
}
