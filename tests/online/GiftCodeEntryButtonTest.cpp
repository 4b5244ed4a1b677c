// The settings screen's gift-code entry: a Button with the component on the same object opens
// the dialog, once, in front of the rest.
#include "online/GiftCodeEntryButton.h"
#include "online/GiftCodeView.h"
#include "online/OnlineBootSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class GiftCodeEntryButtonTest : public OnlineBootFixture {};

TEST_F(GiftCodeEntryButtonTest, EntryButtonOpensOneDialogAndCloseRemovesIt) {
    // The settings screen's entry: a Button with the component on the same object. Two presses
    // leave one dialog in front; its close button takes it away.
    Boot({});
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }, 5));
    Driver().StepFrames(5);
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* entry = GameObject::Create("GiftCodeBtn", canvas);
    entry->AddComponent<RectTransform>();
    entry->AddComponent<Button>();
    entry->AddComponent<GiftCodeEntryButton>();
    entry->GetComponent<Button>()->Press();
    Driver().StepFrame();
    GiftCodeView* first = GiftCodeView::Instance();
    ASSERT_NE(first, nullptr);
    entry->GetComponent<Button>()->Press();
    Driver().StepFrame();
    EXPECT_EQ(GiftCodeView::Instance(), first);
    int dialogs = 0;
    for (int i = 0; i < canvas->ChildCount(); ++i)
        dialogs += canvas->GetChild(i)->Name() == "GiftCode";
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(first->Input()->IsFocused());
    Press("GiftCode/OpenAnim/CloseBtn");
    Driver().StepFrames(2);
    EXPECT_EQ(GiftCodeView::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/GiftCode"), nullptr);
}

TEST_F(GiftCodeEntryButtonTest, WithoutAButtonItSaysSoOnce) {
    // A component placed on an object with no Button logs one error and opens nothing.
    Boot({});
    ASSERT_TRUE(Pump([] { return SceneManager::ActiveSceneName() == "Game"; }, 5));
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* bare = GameObject::Create("Bare", canvas);
    bare->AddComponent<RectTransform>();
    bare->AddComponent<GiftCodeEntryButton>();
    EXPECT_EQ(Logs().Count(LogLevel::Error, "GiftCodeEntryButton"), 1);
    EXPECT_EQ(GiftCodeView::Instance(), nullptr);
}

}  // namespace
