/*
 * Builds the language list from one template row and applies the player's choice. Awake finds the
 * row and hides it; Start copies it once per language, gives the copies Choose as their callback
 * and then switches on the row of the saved language. Choose stores the language in the profile
 * and loads its texts.
 */
#include "screens/main/LanguageView.h"

#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageViewItem.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"

namespace {
[[maybe_unused]] const bool joined = StaticState::Join("LanguageView", &LanguageView::Reset);
}  // namespace

void LanguageView::Choose(LocalizationType type) {
    PlayerInfoCtrl::SetLanguageType(type);
    ConfigCtrl::SetLocalizationKeys(type);
}

void LanguageView::OpenView() {
    ScreenSlot<LanguageView>::Open();
}

void LanguageView::CloseView() {
    ScreenSlot<LanguageView>::Close();
}

LanguageView* LanguageView::Instance() {
    return ScreenSlot<LanguageView>::Get();
}

void LanguageView::Reset() {
    ScreenSlot<LanguageView>::Reset();
}

void LanguageView::Awake() {
    GameObject& o = gameObject();
    content = o.FindChild("Grid/ViewPort/Content");
    itemTemplate = o.FindChild("Grid/ViewPort/Content/Item");
    if (!itemTemplate) Log::Warning("LanguageView: {} has no Grid/ViewPort/Content/Item", kPath);
    // The template stays in the list as the source of the copies, so it is hidden to keep it from
    // showing as an extra row.
    if (GameObject* t = itemTemplate.Get()) t->SetActive(false);
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void LanguageView::Start() {
    GameObject* base = itemTemplate.Get();
    GameObject* parent = content.Get();
    // Without the template or its parent the list stays empty, but the screen can still be closed.
    if (!base || !parent) return;
    ToggleGroup* group = parent->GetComponent<ToggleGroup>();
    const LocalizationType current = PlayerInfoCtrl::GetLanguageType();
    LanguageViewItem* currentItem = nullptr;
    for (int i = 0; i < kLocalizationCount; ++i) {
        GameObject* row = TemplateSource::Copy(*base, parent);
        if (!row) break;  // Copy logged why
        row->SetName("Item" + std::to_string(i));
        // The copy is taken from a hidden template, so it has to be switched on.
        row->SetActive(true);
        auto* item = row->GetComponent<LanguageViewItem>();
        if (!item) {
            Log::Warning("LanguageView: {} rows have no LanguageViewItem", kPath);
            break;
        }
        if (Toggle* t = item->GetToggle(); t && group) t->SetGroup(group);
        // The row number is the enum value, so the values must run from 0 to kLocalizationCount -
        // 1 without gaps.
        const auto type = static_cast<LocalizationType>(i);
        item->Setup(type, &Choose);
        items.emplace_back(item);
        if (type == current) currentItem = item;
    }
    // Left until the rows are built, so the toggle joins its group before it is switched on. If
    // the saved language got no row, nothing is preselected here.
    if (currentItem) {
        if (Toggle* t = currentItem->GetToggle()) t->SetIsOn(true);
    }
}

void LanguageView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

// Closes without the click sound that OnClickClose plays.
bool LanguageView::OnBack() {
    CloseView();
    return true;
}
