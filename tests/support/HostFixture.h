#pragma once
// HostFixture: the engine fixture with a scripted Android host installed behind HostBridge (see
// ScriptedHost). The host knows every class the bridge looks for and has an activity; a test
// changes the script before its first bridge call.
#include "platform/host/HostBridge.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

class HostFixture : public EngineFixture {
protected:
    void TearDown() override {
        host.WaitIdle();
        EngineFixture::TearDown();
    }
    // Lines of the bridge's once-per-run warning.
    int BridgeWarnings() const {
        return logs.Count(LogLevel::Warning, "native channel bridge is unavailable");
    }

    ScriptedHost host;
    HostBridge::Installation hostInstall{&host};
};
