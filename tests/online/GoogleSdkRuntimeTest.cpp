/*
 * Exercises the static cloud-save facade against a fake flow that lives on each test's stack.
 * Calls go into GoogleSdkRuntime and come out as strings in the fake's list, so the tests can
 * check which notices arrived and in what order. The registered flow and the suppression depth are
 * shared through static calls, which is why the fixture resets static state around each test.
 */
#include "online/GoogleSdkRuntime.h"

#include "platform/core/StaticState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Flow : Kelto::IBootstrapFlow {
    std::vector<std::string> calls;
    bool completed = false;
    bool IsBootstrapCompleted() const override { return completed; }
    bool CanUseOnlineFeatures() const override { return true; }
    void MarkCloudSaveDirty(const std::string& r) override { calls.push_back("dirty:" + r); }
    void SaveCloudSaveNow(const std::string& r) override { calls.push_back("now:" + r); }
    // Answers before returning, so a test can check the callback's result on the very next line.
    void Redeem(const std::string& code,
                std::function<void(bool, const std::string&)> done) override {
        done(true, "got " + code);
    }
};

class GoogleSdkRuntimeTest : public ::testing::Test {
protected:
    // Reset on both sides of a test: the suppression test returns with its local flow still
    // registered, and that object is gone by the time the destructor runs.
    GoogleSdkRuntimeTest() { StaticState::ResetAll(); }
    ~GoogleSdkRuntimeTest() override { StaticState::ResetAll(); }
};

using Kelto::GoogleSdkRuntime;

TEST_F(GoogleSdkRuntimeTest, WithoutAFlowEverythingIsQuiet) {
    // No flow: queries are false, notices vanish, callbacks are never invoked.
    EXPECT_FALSE(GoogleSdkRuntime::CanUseOnlineFeatures());
    EXPECT_FALSE(GoogleSdkRuntime::IsBootstrapCompleted());
    GoogleSdkRuntime::MarkCloudSaveDirty("x");
    bool called = false;
    GoogleSdkRuntime::Redeem("CODE", [&](bool, const std::string&) { called = true; });
    GoogleSdkRuntime::SignOut([&](bool, const std::string&) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(GoogleSdkRuntimeTest, ForwardsAndUnregistersOnlyItsOwnFlow) {
    // Notices reach the registered flow; a stranger's Unregister leaves it in place.
    Flow flow, other;
    GoogleSdkRuntime::Register(&flow);
    // The flag picks the path: false ends in MarkCloudSaveDirty, true in SaveCloudSaveNow.
    GoogleSdkRuntime::NotifyCloudSaveChanged("a", false);
    GoogleSdkRuntime::NotifyCloudSaveChanged("b", true);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"dirty:a", "now:b"}));
    EXPECT_TRUE(GoogleSdkRuntime::CanUseOnlineFeatures());
    flow.completed = true;
    EXPECT_TRUE(GoogleSdkRuntime::IsBootstrapCompleted());
    std::string message;
    GoogleSdkRuntime::Redeem("X1", [&](bool ok, const std::string& m) { message = ok ? m : ""; });
    EXPECT_EQ(message, "got X1");

    GoogleSdkRuntime::Unregister(&other);
    EXPECT_EQ(GoogleSdkRuntime::BootstrapFlow(), &flow);
    GoogleSdkRuntime::Unregister(&flow);
    EXPECT_EQ(GoogleSdkRuntime::BootstrapFlow(), nullptr);
}

TEST_F(GoogleSdkRuntimeTest, SuppressionNestsAndNeverGoesNegative) {
    // Depth 2 needs two releases; extra releases stay at 0.
    Flow flow;
    GoogleSdkRuntime::Register(&flow);
    GoogleSdkRuntime::SuppressCloudSaveNotifications(true);
    GoogleSdkRuntime::SuppressCloudSaveNotifications(true);
    GoogleSdkRuntime::SuppressCloudSaveNotifications(false);
    // The depth has gone 0, 1, 2, 1 here, and one remaining level is enough to hold back even an
    // immediate save.
    GoogleSdkRuntime::SaveCloudSaveNow("held");
    EXPECT_TRUE(flow.calls.empty());
    GoogleSdkRuntime::SuppressCloudSaveNotifications(false);
    // A surplus release. If it took the depth to -1, the next suppression would only bring it back
    // to 0 and hold nothing.
    GoogleSdkRuntime::SuppressCloudSaveNotifications(false);
    EXPECT_EQ(GoogleSdkRuntime::SuppressionDepth(), 0);
    GoogleSdkRuntime::SaveCloudSaveNow("free");
    // "held" is missing because a suppressed notice is dropped, not queued for the final release.
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"now:free"}));
}

}  // namespace
