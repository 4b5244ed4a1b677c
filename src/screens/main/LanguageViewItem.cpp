/*
 * Fills one row of a language list: Awake finds the toggle and the two name labels, then Setup
 * writes the name, keeps the handler and listens to the toggle. Each change the toggle reports
 * goes through ShowState, which swaps the labels, and only switching on reaches the handler. Awake
 * must run before Setup, which skips parts not yet found.
 */
#include "screens/main/LanguageViewItem.h"

#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <utility>

namespace {
void SetName(GameObject* o, const std::string& name) {
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) t->SetText(name);
}
}  // namespace

void LanguageViewItem::Awake() {
    GameObject& o = gameObject();
    toggle = o.GetComponent<Toggle>();
    textSel = o.FindChild("TextSel");
    textNor = o.FindChild("TextNor");
    if (!toggle) Log::Warning("LanguageViewItem: {} has no Toggle", o.Path());
    if (!textSel || !textNor) Log::Warning("LanguageViewItem: {} has no TextSel/TextNor", o.Path());
}

void LanguageViewItem::Setup(LocalizationType type, Chosen onChosen) {
    language = type;
    chosen = std::move(onChosen);
    const int i = static_cast<int>(type);
    const std::string& name = CustomLanguageKey::LanguageTypeName[static_cast<size_t>(i)];
    SetName(textSel.Get(), name);
    SetName(textNor.Get(), name);
    if (Toggle* t = toggle.Get()) {
        // A repeated Setup drops its earlier listener first, or one switch would call the handler
        // twice.
        if (listener) t->onValueChanged.RemoveListener(listener);
        listener = t->onValueChanged.AddListener([this](bool on) {
            ShowState(on);
            if (on && chosen) chosen(language);
        });
        // The listener hears only later changes, so the present state is shown by hand.
        ShowState(t->IsOn());
    }
}

void LanguageViewItem::ShowState(bool on) {
    if (GameObject* s = textSel.Get()) s->SetActive(on);
    if (GameObject* n = textNor.Get()) n->SetActive(!on);
}
