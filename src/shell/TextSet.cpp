/*
 * Keeps a Text showing a literal, a looked-up key, a key with an appended string or a formatted
 * key, and redraws it when the language changes. The SetText overloads store which form applies,
 * show it and register a callback; Reapply rebuilds the text from the stored fields. Width fitting
 * waits as a flag until it can be done.
 */
#include "shell/TextSet.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

Text* TextSet::TextElement() const {
    return GetComponent<Text>();
}

void TextSet::Show(const std::string& s) {
    if (Text* t = TextElement()) t->SetText(s);
}

std::string TextSet::ShownText() const {
    const Text* t = TextElement();
    return t ? t->GetText() : std::string();
}

void TextSet::SetText(const std::string& text, bool useKey) {
    UseKey = useKey;
    StrKey = text;
    // Leftovers of another overload must go, as Reapply tests isFormat and addStr before UseKey.
    addStr.clear();
    isFormat = false;
    // The fields are already stored, so a later OnEnable can still show the text and register.
    if (!TextElement()) return;
    if (!useKey) {
        Show(text);
        return;
    }
    Show(ConfigCtrl::GetStringByKey(text));
    Register();
}

void TextSet::SetText(const std::string& key, const std::string& appended) {
    UseKey = true;
    isFormat = false;
    StrKey = key;
    addStr = appended;
    Show(ConfigCtrl::GetStringByKey(key) + appended);
    Register();
}

void TextSet::SetText(const std::string& key, const std::vector<std::string>& values) {
    isFormat = true;
    UseKey = true;
    StrKey = key;
    addStr.clear();
    formatValue = values;
    Show(ConfigCtrl::GetFormatString(key, values));
    Register();
}

void TextSet::Register() {
    if (!UseKey) return;
    // Made once and reused, so OnDestroy takes back the same pointer that was registered.
    if (!action) {
        // The callback dies with this component; ConfigCtrl only holds it weakly.
        action = std::make_shared<std::function<void()>>([this] { Reapply(false); });
    }
    ConfigCtrl::SetLocalizationCallBacks(action, true);
}

// A language change passes false: a literal then stays as it is, even if an earlier key left the
// callback registered. OnEnable passes true, so a literal held in StrKey is shown too.
void TextSet::Reapply(bool literalToo) {
    if (isFormat)
        Show(ConfigCtrl::GetFormatString(StrKey, formatValue));
    else if (!addStr.empty())
        Show(ConfigCtrl::GetStringByKey(StrKey) + addStr);
    else if (UseKey)
        Show(ConfigCtrl::GetStringByKey(StrKey));
    else if (literalToo)
        Show(StrKey);
    ApplyPendingWidth();
}

void TextSet::SetPreferredWidth() {
    widthPending = true;
    ApplyPendingWidth();
}

void TextSet::ApplyPendingWidth() {
    if (!widthPending) return;
    Text* t = TextElement();
    RectTransform* r = RectTransform::Of(gameObject());
    if (!t || !r) return;
    // Cleared only once both parts are found, so an early request is not lost. One request gives
    // one fit; later texts keep that width until SetPreferredWidth is called again.
    widthPending = false;
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, t->PreferredWidth());
}

void TextSet::Load(TemplateFields& fields) {
    StrKey = fields.String("StrKey", StrKey);
    UseKey = fields.Bool("UseKey", UseKey);
    setPreferredWidth = fields.Bool("setPreferredWidth", setPreferredWidth);
    if (setPreferredWidth) widthPending = true;
}

void TextSet::OnEnable() {
    // A template text without a key keeps what its Text says.
    if (StrKey.empty() && !UseKey && !isFormat) {
        ApplyPendingWidth();
        return;
    }
    Reapply(true);
    Register();
}

void TextSet::OnDestroy() {
    if (action) ConfigCtrl::SetLocalizationCallBacks(action, false);
    action.reset();
}
