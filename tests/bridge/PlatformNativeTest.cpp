// The product name from the host's ApplicationNative.
#include "bridge/PlatformNative.h"

#include "platform/core/StaticState.h"
#include "support/HostFixture.h"

using Zintra::PlatformNative;

namespace {
class PlatformNativeTest : public HostFixture {};
}  // namespace

TEST_F(PlatformNativeTest, MakesTheObjectAsksTheStaticAndLetsGo) {
    // An instance first, then the static; the instance is released.
    host.Answer("getProductName", std::string("Bus Pier"));
    EXPECT_EQ(PlatformNative::getProductName(), "Bus Pier");
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{
                  "new.com.teskol.nativeaccess.ApplicationNative()",
                  "static com.teskol.nativeaccess.ApplicationNative.getProductName()"}));
    EXPECT_EQ(host.LiveObjects(), 0);
}

TEST_F(PlatformNativeTest, AnyErrorIsLoggedWithItsTextAndAnswersNothing) {
    // A throwing host, and an answer that is not a name.
    host.Throw("getProductName", "NoSuchMethodError");
    EXPECT_EQ(PlatformNative::getProductName(), std::nullopt);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "-1 getProductName error NoSuchMethodError"), 1);
    ScriptedHost other;
    HostBridge::Installation install(&other);
    other.Answer("getProductName", 5);
    EXPECT_EQ(PlatformNative::getProductName(), std::nullopt);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "-1 getProductName error no product name"), 1);
    EXPECT_EQ(other.LiveObjects(), 0);
}

TEST(PlatformNativeDesktop, WithoutAHostThereIsNoNameAndOneWarning) {
    // The desktop: nothing to ask, one warning per run.
    StaticState::ResetAll();
    LogCapture logs;
    EXPECT_EQ(PlatformNative::getProductName(), std::nullopt);
    EXPECT_EQ(PlatformNative::getProductName(), std::nullopt);
    EXPECT_EQ(logs.Lines().size(), 1u);
    StaticState::ResetAll();
}
