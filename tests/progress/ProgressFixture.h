#pragma once
// Profile tests: the config fixture resources, a clean data layer, and a start-up flow that
// records every cloud-save notice the profile sends through the online facade.
#include "config/ConfigFixture.h"
#include "online/GoogleSdkRuntime.h"
#include "progress/CollectActData.h"
#include "progress/CollectData.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"

#include <string>
#include <vector>

struct RecordingFlow : Kelto::IBootstrapFlow {
    struct Notice {
        std::string reason;
        bool now;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
    void MarkCloudSaveDirty(const std::string& reason) override {
        notices.push_back({reason, false});
    }
    void SaveCloudSaveNow(const std::string& reason) override { notices.push_back({reason, true}); }
};

class ProgressFixture : public ConfigFixture {
protected:
    ProgressFixture() { Kelto::GoogleSdkRuntime::Register(&flow); }
    ~ProgressFixture() override { Kelto::GoogleSdkRuntime::Unregister(&flow); }
    RecordingFlow flow;
};
