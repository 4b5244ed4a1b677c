#include "shell/ViewManager.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "shell/ClickedUIChecker.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <vector>

namespace {

HeadlessDriver::Options ShellFixtures() {
    HeadlessDriver::Options o;
    o.resourcesRoot = std::string(BUSPIER_TEST_FIXTURES) + "/shell";
    return o;
}

class ViewManagerTest : public EngineFixture {
protected:
    ViewManagerTest() : EngineFixture(ShellFixtures()) { GameObject::Create("Canvas"); }
    static int Order(GameObject* view) { return view->GetComponent<Canvas>()->sortingOrder; }
};

TEST_F(ViewManagerTest, StackedViewsTakeLayersInStepsOfTen) {
    // Three views: 10, 20, 30; closing the top one hands 30 to the next view again.
    GameObject* a = ViewManager::LoadViewObj("UI/TestView");
    GameObject* b = ViewManager::LoadViewObj("UI/TestView");
    GameObject* c = ViewManager::LoadViewObj("UI/TestView");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(Order(a), 10);
    EXPECT_EQ(Order(b), 20);
    EXPECT_EQ(Order(c), 30);
    EXPECT_TRUE(c->GetComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(a->Parent(), GameObject::Find("Canvas"));
    EXPECT_EQ(GameObject::Find("Canvas")->GetChild(2), c);  // the newest view is drawn last

    ViewManager::CloseView(c);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 20);
    EXPECT_EQ(ViewManager::OpenedCanvases().size(), 2u);
    GameObject* d = ViewManager::LoadViewObj("UI/TestView");
    EXPECT_EQ(Order(d), 30);
}

TEST_F(ViewManagerTest, ExplicitLayersLeaveTheCounterButClosingLowersIt) {
    // The top layer (200) and reward effect (190) do not take a step, yet closing one does.
    ViewManager::LoadViewObj("UI/TestView");
    GameObject* reward = ViewManager::LoadViewObj("UI/TestView", 190);
    EXPECT_EQ(Order(reward), 190);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 10);
    ViewManager::CloseView(reward);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 0);
}

TEST_F(ViewManagerTest, AViewClosedOutOfOrderNeverLeavesTwoViewsOnOneLayer) {
    // Closing the lower of two views makes the counter's next step the upper one's layer: the
    // new view goes above the highest open view instead (an effect at 190 counts as open).
    GameObject* lower = ViewManager::LoadViewObj("UI/TestView");
    GameObject* upper = ViewManager::LoadViewObj("UI/TestView");
    ViewManager::CloseView(lower);
    ASSERT_EQ(ViewManager::GetCurCanvasLayer(), 10);
    GameObject* next = ViewManager::LoadViewObj("UI/TestView");
    EXPECT_EQ(Order(upper), 20);
    EXPECT_EQ(Order(next), 30);
    GameObject* after = ViewManager::LoadViewObj("UI/TestView");  // 30 is held by `next`
    EXPECT_EQ(Order(after), 40);

    ViewManager::LoadViewObj("UI/TestView", 190);
    ViewManager::CloseView(upper);
    EXPECT_EQ(Order(ViewManager::LoadViewObj("UI/TestView")), 200);

    std::vector<int> layers;
    for (const Handle<Canvas>& c : ViewManager::OpenedCanvases()) layers.push_back(c->sortingOrder);
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(std::adjacent_find(layers.begin(), layers.end()), layers.end()) << "a shared layer";
}

TEST_F(ViewManagerTest, ClearInfoStartsOver) {
    // Before a scene load the counter and the list are emptied: the next view is at 10.
    ViewManager::LoadViewObj("UI/TestView");
    ViewManager::LoadViewObj("UI/TestView");
    ViewManager::ClearInfo();
    EXPECT_TRUE(ViewManager::OpenedCanvases().empty());
    EXPECT_EQ(Order(ViewManager::LoadViewObj("UI/TestView")), 10);
}

TEST_F(ViewManagerTest, MissingTemplatesAndCanvasesAreTolerated) {
    // A view that does not load gives null and takes no layer; one without a canvas gets one.
    EXPECT_EQ(ViewManager::LoadViewObj("UI/NoSuchView"), nullptr);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 0);
    GameObject* bare = ViewManager::LoadViewObj("UI/NoCanvasView");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Order(bare), 10);
    ViewManager::CloseView(nullptr);
    EXPECT_EQ(ViewManager::GetCurCanvasLayer(), 10);
}

class FakeChecker : public IClickedUIChecker {
public:
    Canvas* over = nullptr;
    int asked = 0;
    bool CheckClickedUI(Canvas& canvas) override {
        ++asked;
        return &canvas == over;
    }
};

TEST_F(ViewManagerTest, CheckClickUIAsksThePuzzleControllerAboutEachOpenView) {
    // True only when the controller reports the touch over one of the open views.
    FakeChecker main, ship;
    EXPECT_FALSE(ViewManager::CheckClickUI());  // no controller in the scene
    ViewManager::LoadViewObj("UI/TestView");
    GameObject* second = ViewManager::LoadViewObj("UI/TestView");
    ViewManager::SetMainModeChecker(&main);
    ViewManager::SetShipModeChecker(&ship);
    EXPECT_FALSE(ViewManager::CheckClickUI());
    EXPECT_EQ(main.asked, 2);
    EXPECT_EQ(ship.asked, 0);  // the main-mode controller answers when it exists
    main.over = second->GetComponent<Canvas>();
    EXPECT_TRUE(ViewManager::CheckClickUI());

    ViewManager::SetMainModeChecker(nullptr);
    ship.over = main.over;
    EXPECT_TRUE(ViewManager::CheckClickUI());
    // A view destroyed with its scene is skipped, not dereferenced.
    GameObject::Destroy(second);
    Driver().StepFrame();
    EXPECT_FALSE(ViewManager::CheckClickUI());
}

}  // namespace
