#pragma once
// LanguageViewItem: one row of the language screen. Shows its language's own name (never
// translated, so a player who cannot read the current language still finds theirs) in
// "TextNor" while off and "TextSel" while on; its toggle, switched on, calls the handler given
// to Setup. Switching off does nothing. Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <functional>

class GameObject;
class Toggle;

class LanguageViewItem : public Component {
public:
    using Chosen = std::function<void(LocalizationType)>;

    void Setup(LocalizationType type, Chosen onChosen);
    LocalizationType Language() const { return language; }
    Toggle* GetToggle() const { return toggle.Get(); }

    const char* TypeName() const override { return "LanguageViewItem"; }
    void Awake() override;

private:
    void ShowState(bool on);

    LocalizationType language = LocalizationType::ENG;
    Chosen chosen;
    Handle<Toggle> toggle;
    Handle<GameObject> textSel;
    Handle<GameObject> textNor;
    int listener = 0;
};
