#include "widgets/CanvasOrderOverrider.h"

#include "../platform/ui/UiTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/UiRaycaster.h"
#include "support/EngineFixture.h"
#include "widgets/UIBlock.h"
#include "widgets/UIEffectLayerSortOverride.h"

#include <gtest/gtest.h>

namespace {
class CanvasOrderOverriderTest : public EngineFixture {};

// A nested canvas sits at its view's order + 6; effects under an overriding canvas at + 5.
TEST_F(CanvasOrderOverriderTest, NestedCanvasAndEffectOrders) {
    GameObject* root = MakeCanvas();
    GameObject* view = MakeCanvas("View", 30, root);
    GameObject* nested = GameObject::Create("Nested", view);
    nested->AddComponent<RectTransform>();
    nested->AddComponent<Canvas>();
    nested->AddComponent<CanvasOrderOverrider>();
    GameObject* fx = MakeRect("Fx", view, {10, 10});
    ParticleBurst& burst = MakeRect("Burst", fx, {10, 10})->AddComponent<ParticleBurst>();
    fx->AddComponent<UIEffectLayerSortOverride>();
    Driver().StepFrame();
    EXPECT_TRUE(nested->GetComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(nested->GetComponent<Canvas>()->sortingOrder, 36);
    ASSERT_TRUE(burst.SortingOrderOverride().has_value());
    EXPECT_EQ(*burst.SortingOrderOverride(), 35);
    EXPECT_GT(burst.AliveCount(), 0);  // played when enabled
    Driver().StepSeconds(1);
    EXPECT_EQ(burst.AliveCount(), 0);
}

// A canvas without an outer canvas is left as it is.
TEST_F(CanvasOrderOverriderTest, NoOuterCanvas) {
    GameObject* root = MakeCanvas("Alone", 3);
    root->AddComponent<CanvasOrderOverrider>();
    Driver().StepFrame();
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
}

// A UIBlock takes touches over its rectangle and draws nothing.
TEST_F(CanvasOrderOverriderTest, BlockTakesTouchesAndDrawsNothing) {
    GameObject* root = MakeCanvas();
    UIBlock& block = MakeRect("Block", root, {200, 200})->AddComponent<UIBlock>();
    EXPECT_EQ(UiRaycaster::Raycast({384, 712.5f}).graphic, &block);
    EXPECT_EQ(UiRaycaster::Raycast({10, 10}).graphic, nullptr);
    EXPECT_TRUE(block.BuildMesh().empty());
    EXPECT_EQ(block.MainTexture(), nullptr);
}
}  // namespace
