#include "platform/ui/ToggleGroup.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class ToggleGroupTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        group = &canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* o =
                MakeRect("T" + std::to_string(i), canvas, {100, 100}, {-200.0f + 200 * i, 0});
            o->AddComponent<Image>();
            Toggle& t = o->AddComponent<Toggle>();
            t.SetGroup(group);
            t.onValueChanged.AddListener(
                [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        toggles[0]->SetIsOnWithoutNotify(true);
        Driver().StepFrame();
    }
    glm::vec2 At(int i) const { return {384.0f - 200 + 200 * i, 712.5f}; }
    int OnCount() const {
        int n = 0;
        for (Toggle* t : toggles) n += t->IsOn();
        return n;
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

// Tapping another toggle moves the one "on" there; tapping the one that is on keeps it on.
TEST_F(ToggleGroupTest, KeepsExactlyOneOn) {
    Driver().Tap(At(2));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(OnCount(), 1);
    Driver().Tap(At(2));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(OnCount(), 1);
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group->FirstActiveToggle(), toggles[2]);
}

// The toggle going off is told after the new one is on, so it can see the group's new choice.
TEST_F(ToggleGroupTest, OffEventSeesTheNewToggleOn) {
    Toggle* seen = nullptr;
    toggles[0]->onValueChanged.AddListener([&](bool on) {
        if (!on) seen = group->FirstActiveToggle();
    });
    Driver().Tap(At(1));
    EXPECT_EQ(seen, toggles[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
}

// With switching off allowed, the last toggle can go off too.
TEST_F(ToggleGroupTest, AllowSwitchOff) {
    group->allowSwitchOff = true;
    Driver().Tap(At(0));
    EXPECT_EQ(OnCount(), 0);
    EXPECT_FALSE(group->AnyTogglesOn());
}

// A toggle outside any group flips on every tap.
TEST_F(ToggleGroupTest, UngroupedToggleFlips) {
    toggles[1]->SetGroup(nullptr);
    Driver().Tap(At(1));
    Driver().Tap(At(1));
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(events, (std::vector<std::string>{"1+", "1-"}));
    EXPECT_TRUE(toggles[0]->IsOn());
}
}  // namespace
