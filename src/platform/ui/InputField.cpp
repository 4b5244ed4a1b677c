/*
 * Keeps one line of UTF-8 text with a caret and a selection, and mirrors it into a text component
 * and marker images. The static editing calls find the focused field through one shared handle,
 * edit its text, call Refresh, and call Changed only if the text differs. Caret and anchor count
 * characters, not bytes, so edits decode the text, work on code points and encode it again. Awake
 * resolves the display objects that Refresh draws into. Focus and Unfocus move the shared handle,
 * and Unfocus reports the end of editing.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiObjectPath.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {
// The single record of which field has the focus; IsFocused and the static calls all read it.
Handle<InputField>& FocusedHandle() {
    static Handle<InputField> focused;
    return focused;
}

Image* MakeMarker(GameObject& parent, const char* name, glm::vec4 color) {
    GameObject* o = GameObject::Create(name, &parent);
    RectTransform& r = o->AddComponent<RectTransform>();
    // Anchored to the parent's left edge over its full height, with the pivot on the marker's own
    // left side, so the anchored x is the distance from that edge to where the marker begins.
    r.SetAnchors({0, 0}, {0, 1});
    r.SetPivot({0, 0.5f});
    r.SetSizeDelta({2, -8});
    r.SetAnchoredPosition({0, 0});
    Image& img = o->AddComponent<Image>();
    img.SetColor(color);
    // Touches must reach the field behind the marker.
    img.SetRaycastTarget(false);
    o->SetActive(false);
    return &img;
}
}  // namespace

InputField* InputField::Focused() {
    return FocusedHandle().Get();
}
bool InputField::IsFocused() const {
    return Focused() == this;
}

// The caret is the end that moves and the anchor the end that stays. Either may be the larger, so
// the range is ordered here.
int InputField::SelectionStart() const {
    return std::min(caret, anchor);
}
int InputField::SelectionEnd() const {
    return std::max(caret, anchor);
}

// Reads one code point at a time and copies the original bytes of those it accepts: for
// IntegerNumber "12a3" becomes "123". Password text is filtered like Standard.
std::string InputField::Filter(const std::string& utf8) const {
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        const char32_t cp = Utf8::Next(utf8, at);
        if (cp < 0x20 || cp == 0x7F) continue;  // no control characters on one line
        const bool ascii = cp < 0x80;
        if (contentType == ContentType::IntegerNumber && !(cp >= '0' && cp <= '9') && cp != '-')
            continue;
        // The ASCII test comes first because isalnum is only defined for a small range of values;
        // accented letters are therefore dropped.
        if (contentType == ContentType::Alphanumeric &&
            !(ascii && std::isalnum(static_cast<int>(cp))))
            continue;
        out += utf8.substr(start, at - start);
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    auto cps = Utf8::Decode(Filter(value));
    // The limit counts characters, so a multi-byte character is not cut in half. Zero or less
    // means no limit.
    if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit)
        cps.resize(characterLimit);
    text = Utf8::Encode(cps);
    // Shorter text could leave the caret past the end, so it is pulled back; any selection is
    // dropped.
    caret = anchor = std::min(caret, static_cast<int>(cps.size()));
    Refresh();
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compares the filtered result: setting "12x" on an IntegerNumber field that holds "12"
    // notifies nobody.
    if (text != before) Changed();
}

void InputField::Changed() {
    Handle<GameObject> self(&gameObject());
    // Listeners run first and the template's handler second, which is dispatched only if the
    // handle still finds the object. The text is copied so that a listener that edits the field
    // does not alter the value passed to the others.
    const std::string now = text;
    onValueChanged.Invoke(now);
    if (!valueHandler.empty()) {
        if (GameObject* o = self.Get()) UiBehaviour::Dispatch(*o, valueHandler);
    }
}

void InputField::EraseSelection() {
    if (caret == anchor) return;
    auto cps = Utf8::Decode(text);
    // The range excludes b: "hello" with caret 1 and anchor 4 loses "ell", and both ends land at
    // 1.
    const int a = SelectionStart(), b = SelectionEnd();
    cps.erase(cps.begin() + a, cps.begin() + b);
    text = Utf8::Encode(cps);
    caret = anchor = a;
}

void InputField::Insert(const std::string& utf8) {
    // The selection goes first so that its characters free room under the limit. With limit 5 and
    // "ell" selected in "hello", two characters remain, so "abcd" is cut to "abc" and the text
    // becomes "habco" with the caret at 4.
    EraseSelection();
    auto cps = Utf8::Decode(text);
    auto add = Utf8::Decode(Filter(utf8));
    if (characterLimit > 0) {
        const int room = std::max(0, characterLimit - static_cast<int>(cps.size()));
        if (static_cast<int>(add.size()) > room) add.resize(room);
    }
    cps.insert(cps.begin() + caret, add.begin(), add.end());
    caret += static_cast<int>(add.size());
    anchor = caret;
    text = Utf8::Encode(cps);
}

void InputField::InsertText(const std::string& utf8) {
    InputField* f = Focused();
    if (!f) return;
    const std::string before = f->text;
    f->Insert(utf8);
    f->Refresh();
    if (f->text != before) f->Changed();
}

void InputField::Backspace() {
    InputField* f = Focused();
    if (!f) return;
    // With nothing selected, the character before the caret is selected and erased like any
    // selection. At the start nothing is selected, so the text stays equal and no event fires.
    if (f->caret == f->anchor && f->caret > 0) f->anchor = f->caret - 1;
    const std::string before = f->text;
    f->EraseSelection();
    f->Refresh();
    if (f->text != before) f->Changed();
}

void InputField::DeleteForward() {
    InputField* f = Focused();
    if (!f) return;
    const int n = static_cast<int>(Utf8::Length(f->text));
    // The mirror of Backspace: selects the character after the caret, if there is one.
    if (f->caret == f->anchor && f->caret < n) f->anchor = f->caret + 1;
    const std::string before = f->text;
    f->EraseSelection();
    f->Refresh();
    if (f->text != before) f->Changed();
}

void InputField::MoveCaret(int delta, bool extend) {
    InputField* f = Focused();
    if (!f) return;
    const int n = static_cast<int>(Utf8::Length(f->text));
    // A plain move with a selection only collapses it to the edge in the direction of travel: with
    // 2..5 selected, +1 leaves the caret at 5, not 6.
    if (!extend && f->caret != f->anchor) {
        f->caret = delta < 0 ? f->SelectionStart() : f->SelectionEnd();
    } else {
        f->caret = std::clamp(f->caret + delta, 0, n);
    }
    if (!extend) f->anchor = f->caret;
    f->Refresh();
}

void InputField::MoveToStart(bool extend) {
    if (InputField* f = Focused()) MoveCaret(-f->caret, extend);
}

void InputField::MoveToEnd(bool extend) {
    if (InputField* f = Focused())
        MoveCaret(static_cast<int>(Utf8::Length(f->text)) - f->caret, extend);
}

void InputField::SelectAll() {
    InputField* f = Focused();
    if (!f) return;
    f->anchor = 0;
    f->caret = static_cast<int>(Utf8::Length(f->text));
    f->Refresh();
}

void InputField::Submit() {
    if (InputField* f = Focused()) f->Unfocus();
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field's onEndEdit fires before this one takes the focus.
    if (InputField* other = Focused(); other && other != this) other->Unfocus();
    // Must be set before Refresh, which shows the caret only on the focused field.
    FocusedHandle() = this;
    caret = anchor = static_cast<int>(Utf8::Length(text));
    Refresh();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // The focus is released before anything is notified, so listeners find this field unfocused
    // and a nested Unfocus returns at the check above instead of firing onEndEdit twice.
    FocusedHandle().Reset();
    anchor = caret;
    Refresh();
    Handle<GameObject> self(&gameObject());
    const std::string now = text;
    onEndEdit.Invoke(now);
    if (!endHandler.empty()) {
        if (GameObject* o = self.Get()) UiBehaviour::Dispatch(*o, endHandler);
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

// Width of the first `chars` characters as displayed, so a password is measured in asterisks.
// Refresh must therefore update the text component before it places the markers. Without a text
// component the answer is 0.
float InputField::AdvanceTo(int chars) const {
    const Text* t = textComponent.Get();
    if (!t) return 0;
    const std::string& shown = t->GetText();
    auto cps = Utf8::Decode(shown);
    cps.resize(std::min<size_t>(cps.size(), static_cast<size_t>(std::max(chars, 0))));
    return TextMeasurer::Current().Advance(Utf8::Encode(cps), static_cast<float>(t->FontSize()),
                                           t->Bold(), t->Italic());
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        // Typed markup must appear as plain characters.
        t->SetRichText(false);
        t->SetText(contentType == ContentType::Password ? std::string(Utf8::Length(text), '*')
                                                        : text);
    }
    if (GameObject* p = placeholder.Get()) p->SetActive(text.empty());
    const bool focused = IsFocused();
    if (Image* c = caretImage.Get()) {
        if (RectTransform* r = c->Rect()) r->SetAnchoredPosition({AdvanceTo(caret), 0});
        c->gameObject().SetActive(focused);
    }
    if (Image* s = selectionImage.Get()) {
        const bool any = focused && caret != anchor;
        if (RectTransform* r = s->Rect(); r && any) {
            const float a = AdvanceTo(SelectionStart()), b = AdvanceTo(SelectionEnd());
            r->SetAnchoredPosition({a, 0});
            // Advances of 10 and 40 place the marker at 10 with a width of 30; its height setting
            // is kept.
            r->SetSizeDelta({b - a, r->SizeDelta().y});
        }
        s->gameObject().SetActive(any);
    }
}

void InputField::Update(float) {
    if (!IsFocused()) return;
    // A touch that begins off the field ends the editing.
    for (const Touch& t : Engine::Current().GetInput().Touches()) {
        if (t.phase != TouchPhase::Began) continue;
        const UiHit hit = UiRaycaster::Raycast(t.position);
        GameObject* o = hit.graphic ? &hit.graphic->gameObject() : nullptr;
        // A hit on the field or on anything below it in the hierarchy keeps the focus; hitting
        // nothing ends it.
        if (!o || (o != &gameObject() && !o->IsChildOf(&gameObject()))) {
            Unfocus();
            return;
        }
    }
    // Blink: half a second on, half off.
    if (Image* c = caretImage.Get()) {
        const bool on = std::fmod(Time::UnscaledNow(), 1.0) < 0.5;
        glm::vec4 tint = c->Tint();
        // Only the alpha blinks; Refresh decides whether the marker is active.
        tint.a = on ? 1.0f : 0.0f;
        c->SetTint(tint);
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its editing, onEndEdit included.
    Unfocus();
}

void InputField::Load(TemplateFields& fields) {
    Selectable::Load(fields);
    // Stored unfiltered for now; Awake passes it through SetTextWithoutNotify once the limit and
    // content type are known, and no event fires.
    text = fields.String("text", text);
    characterLimit = fields.Int("characterLimit", characterLimit);
    const std::string c = fields.String("contentType", "Standard");
    if (c == "IntegerNumber")
        contentType = ContentType::IntegerNumber;
    else if (c == "Alphanumeric")
        contentType = ContentType::Alphanumeric;
    else if (c == "Password")
        contentType = ContentType::Password;
    else if (c != "Standard")
        Log::Error("InputField: {}: unknown contentType {}", fields.Context(), c);
    textPath = fields.String("textComponent", textPath);
    placeholderPath = fields.String("placeholder", placeholderPath);
    valueHandler = fields.String("onValueChanged", "");
    endHandler = fields.String("onEndEdit", "");
}

void InputField::Awake() {
    Selectable::Awake();
    GameObject* t = UiObjectPath::Resolve(gameObject(), textPath);
    textComponent = t ? t->GetComponent<Text>() : nullptr;
    placeholder = UiObjectPath::Resolve(gameObject(), placeholderPath);
    // The markers become children of the text object, because AdvanceTo measures from where the
    // text starts. Without one they go on the field itself.
    if (GameObject* host = t ? t : &gameObject()) {
        selectionImage = MakeMarker(*host, "Selection", {0.6f, 0.8f, 1.0f, 0.5f});
        caretImage = MakeMarker(*host, "Caret", {0.1f, 0.1f, 0.1f, 1});
    }
    // Comes last because Refresh needs the handles set above.
    SetTextWithoutNotify(text);
}
