/*
 * Starts the engine fixture over a resource root that the test class may choose, by default the
 * config folder under the test fixtures.
 */
#pragma once
// A fresh engine over the small configuration fixtures.
#include "config/ConfigCtrl.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

#include <string>

inline HeadlessDriver::Options ConfigFixtureOptions(const std::string& root) {
    HeadlessDriver::Options o;
    o.resourcesRoot = root;
    return o;
}

class ConfigFixture : public EngineFixture {
protected:
    explicit ConfigFixture(const std::string& root = BUSPIER_TEST_FIXTURES "/config")
        : EngineFixture(ConfigFixtureOptions(root)) {}
};
