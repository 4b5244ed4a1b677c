// Device identity, battery and stopping the game through the host's DeviceTool.
#include "bridge/DeviceTool.h"

#include "platform/core/StaticState.h"
#include "platform/host/Host.h"
#include "support/HostFixture.h"

using Zintra::DeviceTool;

namespace {
class DeviceToolTest : public HostFixture {};
}  // namespace

TEST_F(DeviceToolTest, QueriesCallTheStaticsAndReadTheirAnswers) {
    // Each query is one static call on the class; wrong answer types read as no answer.
    host.Answer("getUniqueID", std::string("dev-1"));
    host.Answer("getUUID", std::string("uuid-2"));
    host.Answer("getBatteryLevel", 87);
    EXPECT_EQ(DeviceTool::GetUniqueID(), "dev-1");
    EXPECT_EQ(DeviceTool::GetUUID(), "uuid-2");
    EXPECT_EQ(DeviceTool::GetBatteryLevel(), 87);
    const std::string c = "static com.teskol.nativeaccess.DeviceTool.";
    EXPECT_EQ(host.CallTexts(), (std::vector<std::string>{c + "getUniqueID()", c + "getUUID()",
                                                          c + "getBatteryLevel()"}));
    host.Answer("getBatteryLevel", std::string("full"));
    EXPECT_EQ(DeviceTool::GetBatteryLevel(), std::nullopt);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "getBatteryLevel did not answer a number"), 1);
}

TEST_F(DeviceToolTest, AThrowingCallAnswersNothingAndTheClassIsLookedUpOnce) {
    // A host error is one error line and no answer; a missing class is reported once.
    host.Throw("getUUID", "SecurityException");
    EXPECT_EQ(DeviceTool::GetUUID(), std::nullopt);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "DeviceTool: getUUID failed: SecurityException"), 1);

    DeviceTool::Reset();
    host.RemoveClass(DeviceTool::kClass);
    const int before = host.ClassLookups();
    EXPECT_EQ(DeviceTool::GetUniqueID(), std::nullopt);
    EXPECT_EQ(DeviceTool::GetBatteryLevel(), std::nullopt);
    EXPECT_EQ(host.ClassLookups(), before + 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "the host has no com.teskol.nativeaccess.DeviceTool"),
              1);
}

TEST_F(DeviceToolTest, StopGameLogsAndAsksTheActivityToExit) {
    // The activity's ExitGame ends the game; the application is not quit behind its back.
    DeviceTool::StopGame();
    EXPECT_TRUE(Logs().Contains("NEW STOP Game!!"));
    EXPECT_EQ(host.CallTexts(), (std::vector<std::string>{"activity.ExitGame()"}));
    EXPECT_FALSE(Host::QuitRequested());
}

TEST(DeviceToolDesktop, WithoutAHostQueriesAnswerNothingAfterOneWarningAndStopQuits) {
    // The desktop: one warning for the feature, no answers, and StopGame still ends the game.
    StaticState::ResetAll();
    LogCapture logs;
    EXPECT_EQ(DeviceTool::GetUniqueID(), std::nullopt);
    EXPECT_EQ(DeviceTool::GetBatteryLevel(), std::nullopt);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "DeviceTool: host application not present"), 1);
    DeviceTool::StopGame();
    EXPECT_TRUE(Host::QuitRequested());
    StaticState::ResetAll();
}
