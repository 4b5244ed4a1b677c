#pragma once
// DailyDayItem: one cell of the ship-mode month calendar ("UI/Common/Ship/DailyDayItem"): the
// day number, its state picture, the red point of today's free play, the tick of a won day
// and the selection frame (the toggle's graphic). The calendar screen owns the cells, fills
// them and hears through `onSelected` when the player picks a day. Missing parts log one error
// each at Awake and are skipped. Main thread only.
#include "common/DailyDayData.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <functional>

class GameObject;
class Toggle;
class ToggleGroup;
class UIImageSpriteSet;

class DailyDayItem : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/Ship/DailyDayItem";

    // Called with the cell's data each time its toggle is switched on.
    std::function<void(const DailyDayData&)> onSelected;

    // Shows `data`; `today` is the day of the month now (later days are shut).
    void SetData(const DailyDayData& data, int today, ToggleGroup* group);
    const DailyDayData& Data() const { return myData; }
    bool Selectable() const;
    // Switches the toggle on (the group switches the others off) and tells onSelected.
    void Select();
    bool IsSelected() const;

    const char* TypeName() const override { return "DailyDayItem"; }
    void Awake() override;

private:
    void OnToggle(bool on);

    DailyDayData myData;
    Handle<Toggle> toggle;
    Handle<UIImageSpriteSet> stateSprite;
    Handle<GameObject> offset, selFrame, redPoint, doneGou, dayText;
    bool shut = true;
};
