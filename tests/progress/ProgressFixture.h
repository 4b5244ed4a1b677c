#pragma once
// Profile tests: the config fixture resources, a clean data layer, and a flow that records
// every cloud-save notice the profile sends.
#include "config/ConfigFixture.h"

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
