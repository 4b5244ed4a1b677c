#pragma once
// EngineFixture: every test starts with a fresh headless engine, an empty in-memory profile,
// every static controller reset, all component types registered, and a log capture; stderr shows only errors so a passing run stays quiet.
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    explicit EngineFixture(HeadlessDriver::Options options);
    ~EngineFixture() override;
    // Ends the engine before the derived fixture's members die: the teardown still runs
    // OnDisable/OnDestroy, and those may reach into the test's own fields.
    void TearDown() override;

    HeadlessDriver& Driver() { return *driver; }
    Engine& GetEngine() { return driver->GetEngine(); }
    LogCapture& Logs() { return logs; }
    // Restarts the engine (a "new launch") keeping the same preference store.
    void Relaunch();

    LogCapture logs;
    std::unique_ptr<HeadlessDriver> driver;
    HeadlessDriver::Options options;
};

// A fresh temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};
