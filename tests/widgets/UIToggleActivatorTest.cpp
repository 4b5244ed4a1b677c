/*
 * Checks that UIToggleActivator switches lists of objects on and off with its Toggle, alone and
 * inside a ToggleGroup. The fixture builds two grouped tabs that share one background object and
 * own one panel each, with the first tab on. Taps and direct state changes then drive the toggles,
 * and the tests read which objects are active.
 */
#include "widgets/UIToggleActivator.h"

#include "../platform/ui/UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
// Counts every time its object is switched off.
struct OffCounter : Component {
    int offs = 0;
    void OnDisable() override { ++offs; }
};

class UIToggleActivatorTest : public EngineFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        group = &canvas->AddComponent<ToggleGroup>();
        shared = GameObject::Create("SharedBg", canvas);
        counter = &shared->AddComponent<OffCounter>();
        panelA = GameObject::Create("PanelA", canvas);
        panelB = GameObject::Create("PanelB", canvas);
        tabA = Tab("TabA", -200, {shared, panelA});
        tabB = Tab("TabB", 200, {shared, panelB});
        // Turned on only after both tabs exist and have joined the group, so every test starts
        // with TabA selected.
        tabA->SetIsOn(true);
        Driver().StepFrame();
    }
    Toggle* Tab(const std::string& name, float x, std::vector<GameObject*> actives) {
        GameObject* o = MakeRect(name, canvas, {100, 100}, {x, 0});
        o->AddComponent<Image>();
        Toggle& t = o->AddComponent<Toggle>();
        t.SetGroup(group);
        auto& a = o->AddComponent<UIToggleActivator>();
        a.SetActives(std::move(actives));
        // Applies the toggle's present state at once, as the lists were set without any toggle
        // change.
        a.Perform();
        return &t;
    }
    GameObject *canvas, *shared, *panelA, *panelB;
    OffCounter* counter;
    ToggleGroup* group;
    Toggle *tabA, *tabB;
};

// Switching between tabs that both list the background never switches it off.
TEST_F(UIToggleActivatorTest, SharedObjectsNeverFlicker) {
    // Setup may already have switched the background off, so later counts are compared with this
    // baseline and not with zero.
    const int offsBefore = counter->offs;
    // The tabs sit 200 to either side of x = 384, so this tap at 584 lands in the middle of TabB.
    Driver().Tap({384 + 200, 712.5f});
    EXPECT_TRUE(tabB->IsOn());
    EXPECT_TRUE(panelB->ActiveSelf());
    EXPECT_FALSE(panelA->ActiveSelf());
    EXPECT_TRUE(shared->ActiveSelf());
    Driver().Tap({384 - 200, 712.5f});
    EXPECT_TRUE(panelA->ActiveSelf());
    EXPECT_FALSE(panelB->ActiveSelf());
    EXPECT_EQ(counter->offs, offsBefore);
}

// Outside a group, on shows the actives and hides the deactives, off the reverse; missing
// objects are skipped.
TEST_F(UIToggleActivatorTest, PlainToggle) {
    GameObject* o = MakeRect("Solo", canvas, {50, 50}, {0, 300});
    Toggle& t = o->AddComponent<Toggle>();
    GameObject* on = GameObject::Create("On", canvas);
    GameObject* off = GameObject::Create("Off", canvas);
    auto& a = o->AddComponent<UIToggleActivator>();
    a.SetActives({on, nullptr});
    a.SetDeactives({off});
    a.Perform();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // Neither Perform nor a frame follows, so the toggle's change alone must reach the activator.
    t.SetIsOn(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}
}  // namespace
