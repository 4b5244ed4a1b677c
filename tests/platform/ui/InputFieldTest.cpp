/*
 * Drives an input field through taps and static editing calls, then checks its stored text, its
 * displayed text and its end-of-edit callbacks. The fixture puts the field at the canvas centre
 * and a separate image above it, as a place to tap outside. The editing calls name no field and
 * act on the focused one, so a test must focus the field before its typing can land.
 */
#include "platform/ui/InputField.h"

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class InputFieldTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        MakeRect("Elsewhere", canvas, {100, 100}, {0, 400})->AddComponent<Image>();
        GameObject* o = MakeRect("Code", canvas, {300, 60});
        o->AddComponent<Image>();
        MakeRect("Text", o, {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<Text>();
        MakeRect("Placeholder", o, {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<Text>();
        field = &o->AddComponent<InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Driver().StepFrame();
    }
    std::string Shown() {
        return field->gameObject().FindChild("Text")->GetComponent<Text>()->GetText();
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

// A tap focuses the field; typing, caret moves, selection and deletion edit at the caret;
// the placeholder shows only while empty.
TEST_F(InputFieldTest, EditsAtTheCaret) {
    GameObject* placeholder = field->gameObject().FindChild("Placeholder");
    EXPECT_TRUE(placeholder->ActiveSelf());
    InputField::InsertText("ignored");  // nothing focused yet
    EXPECT_EQ(field->GetText(), "");
    Driver().Tap({384, 712.5f});
    ASSERT_TRUE(field->IsFocused());
    InputField::InsertText("GIFT");
    InputField::MoveCaret(-2, false);
    InputField::InsertText("ü");
    EXPECT_EQ(field->GetText(), "GIüFT");
    EXPECT_FALSE(placeholder->ActiveSelf());
    InputField::MoveCaret(2, true);
    EXPECT_EQ(field->SelectionEnd() - field->SelectionStart(), 2);
    InputField::InsertText("X");
    EXPECT_EQ(field->GetText(), "GIüX");
    InputField::Backspace();
    InputField::Backspace();
    EXPECT_EQ(field->GetText(), "GI");
    InputField::MoveToStart(false);
    InputField::DeleteForward();
    EXPECT_EQ(Shown(), "I");
}

// Limits and content types filter what is typed; a password shows stars.
TEST_F(InputFieldTest, LimitsAndContentTypes) {
    field->characterLimit = 4;
    field->contentType = InputField::ContentType::Alphanumeric;
    field->Focus();
    // The dash, line break and space are dropped before the limit of 4 applies: abcdef is cut to
    // abcd. Cutting first would leave only abc.
    InputField::InsertText("ab-c\nd ef");
    EXPECT_EQ(field->GetText(), "abcd");
    field->contentType = InputField::ContentType::Password;
    field->SetText("pw");
    EXPECT_EQ(Shown(), "**");
}

// Submitting or touching elsewhere ends the editing once.
TEST_F(InputFieldTest, EndEdit) {
    field->Focus();
    InputField::InsertText("A1");
    InputField::Submit();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"A1"});
    field->Focus();
    // Lands on the centre of Elsewhere. Nothing was typed since the second focus, yet losing it
    // still adds an entry.
    Driver().Tap({384, 712.5f + 400});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}
}  // namespace
