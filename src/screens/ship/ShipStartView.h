#pragma once
// ShipStartView ("UI/ShipStartView"): the ship-mode menu over the start screen: the month's
// calendar of daily levels, the month's gift boxes, the ship skin shown, the island progress and
// the start button for the selected day. One instance while it is open; opening it again while
// it is open does nothing. The month countdown runs while it lives and rebuilds the screen when
// the month turns. Missing template parts log one error each at Awake and are skipped; a
// calendar file without a month's levels or thresholds logs one error naming it and shows those
// days or boxes as unavailable. Main thread only.
#include "common/DailyDayData.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "screens/ship/DailyCalendar.h"
#include "shell/BackKey.h"

#include <array>
#include <vector>

class DailyDayItem;
class GameObject;
class Image;
class ScrollRect;
class Text;
class TextSet;
class ToggleGroup;

class ShipStartView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/ShipStartView";
    static constexpr const char* kCalendarFile = "Config/ShipDailyConfig";
    // Width of the gift pop-up's background by the number of items it lists (1..4).
    static constexpr std::array<float, 4> boxItemBgRectWidth = {195, 305, 450, 595};

    // The open ship menu, or null.
    static ShipStartView* Instance();
    static void OpenView();
    static void CloseView();

    // Refreshes the island picture and its progress (the ship collection screens call it).
    void FlushCollectIcon();
    // Shows the ship skin in use (the ship skin screen calls it).
    void SetCarSkin();
    // The island progress object, where the crystal flight ends.
    GameObject* GetIslandProgTran();
    // Makes `data` the day the start button plays.
    void FlushStartBtnState(const DailyDayData& data);

    void OnClickStart();
    void OnClickCollection();
    void OnClickCollectionGet();
    void OnClickSkin();
    void OnClickGift(int box);
    void OnClickGiftBoxInfoBg();
    bool OnBack() override;

    const DailyDayData& SelectedDay() const { return selectDayData; }
    int HasDoneCount() const { return hasDoneCount; }
    const std::vector<DailyCalendar::GiftBox>& Boxes() const { return boxes; }
    std::vector<DailyDayItem*> DayItems() const;

    const char* TypeName() const override { return "ShipStartView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The first build: the month, its countdown, and the crystals of a level just won.
    void FlushAll();
    // Everything that depends on the month: calendar, progress, boxes, name, island.
    void FlushMonth();
    void FlushDailyGroup();
    void FlushProgInfo();
    void SetProgBoxInfo();
    void SetDailyLevelInfo();
    Routine DailyCountdown();
    void WriteLeftTime(int64_t remaining);

    Handle<GameObject> shipNode, carSkinImg, weiqiRect;
    Handle<GameObject> DayItemBase;
    std::vector<Handle<DailyDayItem>> daysItemList;
    Handle<ToggleGroup> dayGroup;
    Handle<ScrollRect> scrollRect;
    int hasDoneCount = 0;
    int monthDays = 0;
    int builtYear = 0, builtMonth = 0, builtDay = 0;
    Handle<Image> progImg;
    Handle<Text> curDoneCountText;
    std::array<Handle<GameObject>, DailyCalendar::kBoxCount> boxLevels;
    std::vector<DailyCalendar::GiftBox> boxes;
    Handle<GameObject> boxInfo, boxInfoBg, boxItemBase;
    std::vector<Handle<GameObject>> boxItems;
    Handle<TextSet> monthName, DailyTime;
    int64_t DailyActLeftSecond = 0;
    RoutineHandle dailyTimeSetCor;
    bool waitCheck = false;
    Handle<GameObject> IslandProgTran;
    Handle<Text> islandProgText;
    Handle<Image> DailyCollectImg, DailyCollectImgMask;
    Handle<GameObject> startBtn, startBtnAds;
    Handle<Text> startLevelText, startTipText;
    DailyDayData selectDayData;
};
