// A seam answers with its fallback until something is installed, and an installation's end only
// undoes itself.
#include "platform/core/Seam.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Hello() { return "fallback"; }
};

class NamedGreeter : public IGreeter {
public:
    explicit NamedGreeter(std::string name) : name(std::move(name)) {}
    std::string Hello() override { return name; }
    std::string name;
};

}  // namespace

using Greeters = Seam<IGreeter>;
template <>
IGreeter& Greeters::Fallback() {
    static IGreeter fallback;
    return fallback;
}

namespace {

TEST(SeamTest, InstallationsComeAndGoInAnyOrder) {
    // Nested and overlapping installations; the end of an older one leaves a newer one in place.
    EXPECT_EQ(Greeters::Get().Hello(), "fallback");
    EXPECT_FALSE(Greeters::IsInstalled());
    NamedGreeter first("first"), second("second");
    {
        Greeters::Installation a(&first);
        EXPECT_EQ(Greeters::Get().Hello(), "first");
        auto b = std::make_unique<Greeters::Installation>(&second);
        EXPECT_EQ(Greeters::Get().Hello(), "second");
        Greeters::Uninstall(&first);  // not the installed one: nothing changes
        EXPECT_EQ(Greeters::Get().Hello(), "second");
        b.reset();
        EXPECT_EQ(Greeters::Get().Hello(), "fallback");
        Greeters::Install(&second);
    }
    // `a` ended while `second` was installed: `second` stays.
    EXPECT_EQ(Greeters::Get().Hello(), "second");
    Greeters::Install(nullptr);
    EXPECT_EQ(Greeters::Get().Hello(), "fallback");
}

TEST(SeamTest, AProcessResetPutsEveryFallbackBack) {
    // A test that forgot to uninstall does not leak its service into the next one.
    NamedGreeter left("left behind");
    Greeters::Install(&left);
    StaticState::ResetAll();
    EXPECT_FALSE(Greeters::IsInstalled());
    EXPECT_EQ(Greeters::Get().Hello(), "fallback");
}

}  // namespace
