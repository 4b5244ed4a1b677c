#pragma once
// InputField: a single-line text entry. A tap focuses it (one field at a time); a touch that
// begins anywhere else ends the editing. While focused, the desktop (or a phone keyboard) feeds
// it through the static editing calls below: typed text is inserted at the caret, replacing a
// selection; characterLimit (0 = none) and contentType ("Standard", "IntegerNumber",
// "Alphanumeric", "Password" shown as '*') filter what is accepted. The field shows its text in
// `textComponent` (default child "Text"), shows `placeholder` (default child "Placeholder")
// while empty, and draws a blinking caret and the selection as child images.
// Template keys: text, characterLimit, contentType, textComponent, placeholder,
// onValueChanged, onEndEdit (handler names; each gets the new text through the field's
// events, the handler itself takes no argument), interactable.
// Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>

class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Password };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    const std::string& GetText() const { return text; }
    // Sets the text (filtered and cut to the limit) and tells the listeners.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const;
    void Focus();
    // Ends editing (fires onEndEdit).
    void Unfocus();
    int CaretPosition() const { return caret; }
    // Selected range in characters; empty when start == end.
    int SelectionStart() const;
    int SelectionEnd() const;

    // Editing calls for the platform's text input; they act on the focused field, if any.
    static InputField* Focused();
    static void InsertText(const std::string& utf8);
    static void Backspace();
    static void DeleteForward();
    static void MoveCaret(int delta, bool extendSelection);
    static void MoveToStart(bool extendSelection);
    static void MoveToEnd(bool extendSelection);
    static void SelectAll();
    static void Submit();

    void OnPointerClick(const PointerEventData& e) override;

    const char* TypeName() const override { return "InputField"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    std::string Filter(const std::string& utf8) const;
    void Insert(const std::string& utf8);
    void EraseSelection();
    void Changed();
    void Refresh();
    float AdvanceTo(int chars) const;

    std::string text;
    int caret = 0;
    int anchor = 0;
    Handle<Text> textComponent;
    Handle<GameObject> placeholder;
    Handle<Image> caretImage;
    Handle<Image> selectionImage;
    std::string textPath = "Text";
    std::string placeholderPath = "Placeholder";
    std::string valueHandler, endHandler;
};
