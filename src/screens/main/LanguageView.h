#pragma once
// LanguageView ("UI/Common/LanguageView"): the eleven languages, one row each (made from
// "Grid/ViewPort/Content/Item"), each named in its own script. Choosing one stores it in the
// profile and loads its texts, so every open screen re-texts at once. Opening the screen
// switches the current language's row on, which reloads the current texts once. Opened from the
// settings screen; the back key closes it. Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <vector>

class GameObject;
class LanguageViewItem;

class LanguageView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/LanguageView";

    static void OpenView();
    static void CloseView();
    static LanguageView* Instance();
    static void Reset();
    // What choosing a row does: the language is stored and its texts loaded.
    static void Choose(LocalizationType type);

    void OnClickClose();
    bool OnBack() override;
    const std::vector<Handle<LanguageViewItem>>& Items() const { return items; }

    const char* TypeName() const override { return "LanguageView"; }
    void Awake() override;
    void Start() override;

private:
    Handle<GameObject> itemTemplate;
    Handle<GameObject> content;
    std::vector<Handle<LanguageViewItem>> items;
};
