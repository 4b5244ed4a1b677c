#include "platform/ui/Button.h"

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBehaviour.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class ButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect("Btn", canvas, {200, 100});
        image = &o->AddComponent<Image>();
        button = &o->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Driver().StepFrame();
    }
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    glm::vec2 centre{384, 712.5f};
};

// One tap fires onClick exactly once, and the next frames add nothing.
TEST_F(ButtonTest, FiresOncePerClick) {
    Driver().Tap(centre);
    Driver().StepFrames(3);
    EXPECT_EQ(clicks, 1);
    Driver().Tap(centre + glm::vec2(90, 40));
    EXPECT_EQ(clicks, 2);
}

// A press that is released off the button, dragged away, or started elsewhere is no click.
TEST_F(ButtonTest, NoClickWithoutPressAndReleaseOnIt) {
    Driver().TouchBegin(centre);
    Driver().StepFrame();
    Driver().TouchEnd(centre + glm::vec2(300, 0));
    Driver().StepFrame();
    EXPECT_EQ(clicks, 0);

    Driver().TouchBegin(centre + glm::vec2(300, 0));
    Driver().StepFrame();
    Driver().TouchEnd(centre);
    Driver().StepFrame();
    EXPECT_EQ(clicks, 0);
}

// Pressing shows the pressed tint; releasing restores it; not interactable dims and ignores.
TEST_F(ButtonTest, PressFeedbackAndInteractable) {
    Driver().TouchBegin(centre);
    Driver().StepFrame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_LT(image->Tint().r, 1.0f);
    Driver().TouchEnd(centre);
    Driver().StepFrame();
    EXPECT_EQ(image->Tint(), glm::vec4(1));

    button->SetInteractable(false);
    EXPECT_LT(image->Tint().a, 1.0f);
    Driver().Tap(centre);
    EXPECT_EQ(clicks, 0 + 1);  // only the earlier tap counted
    button->SetInteractable(true);
    button->gameObject().AddComponent<CanvasGroup>().interactable = false;
    Driver().Tap(centre);
    EXPECT_EQ(clicks, 1);
}

// A template button calls its handler by name on the screen component above it.
TEST_F(ButtonTest, TemplateHandlerByName) {
    struct Screen : UiBehaviour {
        int closes = 0;
        Screen() {
            Bind("OnClickClose", [this] { ++closes; });
        }
    };
    GameObject* view = MakeCanvas("View", 10, GameObject::Find("Canvas"));
    Screen& screen = view->AddComponent<Screen>();
    const nlohmann::json doc = nlohmann::json::parse(R"({"name": "Close",
        "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, 300]},
                       {"type": "Image"}, {"type": "Button", "onClick": "OnClickClose"}]})");
    ASSERT_NE(TemplateLoaderInstantiate(doc, view), nullptr);
    Driver().Tap(centre + glm::vec2(0, 300));
    EXPECT_EQ(screen.closes, 1);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
}

// A handler that destroys the button's view on click is safe and fires once.
TEST_F(ButtonTest, HandlerMayDestroyTheButton) {
    button->onClick.AddListener([this] { GameObject::Destroy(&button->gameObject()); });
    Driver().Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameObject::Find("Canvas")->FindChild("Btn"), nullptr);
    Driver().Tap(centre);
    EXPECT_EQ(clicks, 1);
}
}  // namespace
