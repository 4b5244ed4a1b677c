/*
 * Sets up and ends the headless engine around each test, and makes temporary folders that remove
 * themselves. Static state is reset before the driver is made and again once the driver and
 * preferences are closed, so one test's state does not reach the next.
 */
#include "support/EngineFixture.h"

#include "game/GameComponents.h"
#include "platform/core/StaticState.h"
#include "platform/storage/Prefs.h"

#include <cstdlib>
#include <filesystem>

EngineFixture::EngineFixture() : EngineFixture(HeadlessDriver::Options{}) {}

EngineFixture::EngineFixture(HeadlessDriver::Options o) : options(std::move(o)) {
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    StaticState::ResetAll();
    driver = std::make_unique<HeadlessDriver>(options);
}

EngineFixture::~EngineFixture() {
    EngineFixture::TearDown();
}

void EngineFixture::TearDown() {
    if (!driver) return;
    driver.reset();
    Prefs::Close();
    StaticState::ResetAll();
}

void EngineFixture::Relaunch() {
    // The old engine must end first; the assignment below would otherwise build the new one beside
    // it.
    driver.reset();
    HeadlessDriver::Options again = options;
    again.freshPrefs = false;
    driver = std::make_unique<HeadlessDriver>(again);
}

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "buspier-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so templ then holds the real name. On failure path stays
    // empty and the destructor removes nothing.
    path = mkdtemp(templ.data()) ? templ : std::string();
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}
