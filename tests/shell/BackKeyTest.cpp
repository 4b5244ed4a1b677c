#include "shell/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "shell/TopLayerView.h"
#include "shell/ViewManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string>& Taken() {
    static std::vector<std::string> taken;
    return taken;
}

// A dialog that closes itself on the back key, or one that lets the press through.
class TestDialog final : public Component, public IBackHandler {
public:
    bool takes = true;
    bool OnBack() override {
        if (!takes) return false;
        Taken().push_back(gameObject().Name());
        ViewManager::CloseView(&gameObject());
        return true;
    }
    const char* TypeName() const override { return "TestDialog"; }
};

class BackKeyTest : public EngineFixture {
protected:
    void SetUp() override {
        Taken().clear();
        GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    GameObject* OpenDialog(const std::string& name, int layer = -1, bool takes = true) {
        GameObject* view = GameObject::Create(name, GameObject::Find("Canvas"));
        view->AddComponent<Canvas>();
        view->AddComponent<TestDialog>().takes = takes;
        ViewManager::SetCanvasLayer(view, layer);
        return view;
    }
};

// Each press closes the topmost dialog and only that one, until none is left.
TEST_F(BackKeyTest, EachPressClosesOnlyTheTopDialog) {
    OpenDialog("Settings");
    OpenDialog("Language");
    OpenDialog("Reward");
    for (const char* expected : {"Reward", "Language", "Settings"}) {
        EXPECT_TRUE(BackKey::Press());
        Driver().StepFrame();
        ASSERT_FALSE(Taken().empty());
        EXPECT_EQ(Taken().back(), expected);
    }
    EXPECT_EQ(Taken().size(), 3u);
    EXPECT_FALSE(BackKey::Press());
}

// Views that do not handle the key (floating messages, the fly-in) or pass it on are skipped;
// the drawing order decides, not the opening order; a dialog already closing is not asked.
TEST_F(BackKeyTest, TheTopmostViewThatTakesThePressGetsIt) {
    OpenDialog("High", 150);
    OpenDialog("Low");
    OpenDialog("PassesOn", 160, false);
    TopLayerView::FloatingTextRaw("hello");  // layer 200, no handler
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"High"}));
    // Same frame: "High" is still being destroyed and must not take a second press.
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"High", "Low"}));
    Driver().StepFrame();
    EXPECT_FALSE(BackKey::Press());
}

// A hidden dialog does not take the key.
TEST_F(BackKeyTest, HiddenDialogIsSkipped) {
    OpenDialog("Below");
    OpenDialog("Hidden")->SetActive(false);
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Below"}));
}
}  // namespace
