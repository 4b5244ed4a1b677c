#pragma once
// A fresh engine over the small configuration fixtures, with every static controller that the
// data layer owns reset before and after each test.
#include "config/ConfigCtrl.h"
#include "online/GoogleSdkRuntime.h"
#include "progress/CollectActData.h"
#include "progress/CollectData.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "support/EngineFixture.h"

#include <string>

inline HeadlessDriver::Options ConfigFixtureOptions(const std::string& root) {
    HeadlessDriver::Options o;
    o.resourcesRoot = root;
    return o;
}

inline void ResetDataLayer() {
    ConfigCtrl::Reset();
    PlayerInfoCtrl::Reset();
    ShipCollectData::Reset();
    CollectData::Reset();
    CollectActData::Reset();
    Kelto::GoogleSdkRuntime::Reset();
}

class ConfigFixture : public EngineFixture {
protected:
    explicit ConfigFixture(const std::string& root = BUSPIER_TEST_FIXTURES "/config")
        : EngineFixture(ConfigFixtureOptions(root)) {
        ResetDataLayer();
    }
    ~ConfigFixture() override { ResetDataLayer(); }
};
