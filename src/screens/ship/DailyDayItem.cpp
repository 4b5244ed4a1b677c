/*
 * Fills one calendar cell from a day's data and reports the player's pick. Awake looks up the
 * parts and hooks the toggle to OnToggle; SetData then stores the day and works out `shut`, which
 * Select, Selectable and OnToggle all go by. A pick, whether tapped or made through Select, ends
 * in OnToggle, which hands the stored day to onSelected.
 */
#include "screens/ship/DailyDayItem.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/ship/DailyCalendar.h"
#include "shell/UIImageSpriteSet.h"

#include <string>

void DailyDayItem::Awake() {
    GameObject& o = gameObject();
    toggle = GetComponent<Toggle>();
    offset = o.FindChild("Offset");
    GameObject* state = o.FindChild("Offset/StateBg");
    stateSprite = state ? state->GetComponent<UIImageSpriteSet>() : nullptr;
    selFrame = o.FindChild("Offset/Select");
    redPoint = o.FindChild("Offset/Red");
    doneGou = o.FindChild("Offset/Gou");
    dayText = o.FindChild("Offset/DayText");
    if (!toggle) Log::Error("DailyDayItem: {} has no Toggle", o.Path());
    if (!offset) Log::Error("DailyDayItem: {} has no Offset", o.Path());
    if (!stateSprite) Log::Error("DailyDayItem: {} has no Offset/StateBg sprite", o.Path());
    if (!selFrame) Log::Error("DailyDayItem: {} has no Offset/Select", o.Path());
    if (!redPoint) Log::Error("DailyDayItem: {} has no Offset/Red", o.Path());
    if (!doneGou) Log::Error("DailyDayItem: {} has no Offset/Gou", o.Path());
    if (!dayText) Log::Error("DailyDayItem: {} has no Offset/DayText", o.Path());
    if (Toggle* t = toggle.Get()) t->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
}

// Safe to call again for a reused cell, but each call drops the selection, so Select has to come
// after it.
void DailyDayItem::SetData(const DailyDayData& data, int today, ToggleGroup* group) {
    myData = data;
    shut = !DailyCalendar::CanPlay(data, today);
    if (Toggle* t = toggle.Get()) {
        t->SetGroup(group);
        // Switched off without notifying, so that filling a cell is not taken for the player's
        // doing.
        t->SetIsOnWithoutNotify(false);
        t->SetInteractable(!shut);
    }
    if (GameObject* off = offset.Get()) off->SetActive(!data.IsEmpty);
    if (data.IsEmpty) return;

    const bool done = data.state == DailyDayLevelState::HasDone;
    // A day without a level shows as a day not open yet.
    const int shown = data.LevelCfgIdx < 0 ? 0 : static_cast<int>(data.state);
    // The number in the sprite name is the value of the state: a day with LevelCfgIdx -1 gets
    // DailyLevelState0 whatever its state says.
    if (UIImageSpriteSet* s = stateSprite.Get()) {
        s->SetSpriteName("DailyLevelState" + std::to_string(shown));
        if (Image* img = s->image()) img->SetRaycastTarget(!shut);
    }
    if (GameObject* t = dayText.Get()) {
        t->SetActive(!done);
        if (Text* text = t->GetComponent<Text>()) text->SetText(std::to_string(data.DayNum));
    }
    if (GameObject* r = redPoint.Get())
        r->SetActive(data.state == DailyDayLevelState::FreeTime && data.LevelCfgIdx >= 0);
    if (GameObject* g = doneGou.Get()) g->SetActive(done);
}

bool DailyDayItem::Selectable() const {
    return !shut;
}

// A toggle that is already on has no change to report, so OnToggle is called directly and the
// listener still hears of the pick.
void DailyDayItem::Select() {
    if (shut) return;
    Toggle* t = toggle.Get();
    if (!t) return;
    if (t->IsOn())
        OnToggle(true);
    else
        t->SetIsOn(true);
}

bool DailyDayItem::IsSelected() const {
    const Toggle* t = toggle.Get();
    return t && t->IsOn();
}

// The cell that loses the selection also comes through here, with `on` false, and stays silent.
void DailyDayItem::OnToggle(bool on) {
    if (on && !shut && onSelected) onSelected(myData);
}
