/*
 * Runs the ship menu: the month's calendar of levels, the gift boxes for days done, the countdown
 * to the next month, the island progress and the equipped ship. Awake collects the parts and Start
 * fills them through FlushAll. The calendar is built first, because the progress bar, the boxes
 * and the month's name use the counts and date it stores. Selecting a day hands its data to
 * FlushStartBtnState, and OnClickStart plays that day. DailyCountdown keeps running beside this
 * and rebuilds the month's parts when the date changes.
 */
#include "screens/ship/ShipStartView.h"

#include "common/PublicConst.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/main/RewardView.h"
#include "screens/ship/DailyDayItem.h"
#include "screens/ship/ShipCollectEntry.h"
#include "screens/ship/ShipSkinView.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <map>
#include <string>

namespace {
// Both handles are set together in OpenView and cleared together in ResetState.
struct State {
    Handle<GameObject> viewObj;
    Handle<ShipStartView> instance;
};

State& S() {
    static State state;
    return state;
}

void ResetState() {
    S() = State{};
}

[[maybe_unused]] const bool joinedShipStartView = StaticState::Join("ShipStartView", &ResetState);

constexpr glm::vec4 kClaimedTint{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Gives null both when the object is missing and when it lacks the component; the log line is the
// same for the two cases.
template <class T>
T* Find(GameObject& root, const char* path) {
    GameObject* o = root.FindChild(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) Log::Error("ShipStartView: {} has no {}", root.Path(), path);
    return c;
}

GameObject* FindObj(GameObject& root, const char* path) {
    GameObject* o = root.FindChild(path);
    if (!o) Log::Error("ShipStartView: {} has no {}", root.Path(), path);
    return o;
}

// Accepts null, so callers can pass the result of FindChild straight in. A TextSet is preferred,
// and a plain Text is written only when there is none.
void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = o->GetComponent<Text>())
        t->SetText(text);
}

// The calendar and the countdown's date check both take the date from here, so they compare like
// with like.
LocalDateTime Now() {
    return Engine::Current().GetClock().LocalNow();
}
}  // namespace

ShipStartView* ShipStartView::Instance() {
    ShipStartView* v = S().instance.Get();
    return v && !v->IsDestroying() ? v : nullptr;
}

void ShipStartView::OpenView() {
    // A call while the page is open changes nothing; it does not refresh the page either.
    if (Instance()) return;
    GameObject* obj = ViewManager::LoadViewObj(kPath);
    if (!obj) return;  // the loader logged why
    ShipStartView* view = obj->GetComponent<ShipStartView>();
    if (!view) {
        Log::Error("ShipStartView: {} has no ShipStartView component", kPath);
        ViewManager::CloseView(obj);
        return;
    }
    S().viewObj = obj;
    S().instance = view;
}

void ShipStartView::CloseView() {
    GameObject* obj = S().viewObj.Get();
    // Cleared first, so Instance gives null during the close and OnDestroy finds nothing of its
    // own left to reset.
    ResetState();
    if (obj && !obj->IsDestroying()) ViewManager::CloseView(obj);
}

void ShipStartView::Awake() {
    GameObject& o = gameObject();
    if (const int inset = Utility::GetSafeAreaBack(); inset > 0) {
        GameObject* common = o.FindChild("Common");
        if (RectTransform* top = common ? RectTransform::Of(*common) : nullptr) {
            glm::vec2 max = top->OffsetMax();
            // Only the upper edge moves: with an inset of 60, a top offset of 0 becomes -60, while
            // the lower edge and the sides stay.
            top->SetOffsets(top->OffsetMin(), {max.x, max.y - static_cast<float>(inset)});
        }
    }
    // The first ship is free: the player always has one to sail.
    if (PlayerInfoCtrl::GetShipSkinState(0) == SkinState::IsLock) {
        // Runs only while ship 0 is still locked, so a ship the player equips later is not
        // replaced at the next opening.
        PlayerInfoCtrl::SaveShipSkinState(0, SkinState::IsUnlock);
        PlayerInfoCtrl::SaveShipCurUseSkinIndex(0);
    }

    shipNode = FindObj(o, "Common/TopInfo/SkinShowBg/ShipNode");
    carSkinImg = FindObj(o, "Common/TopInfo/SkinShowBg/ShipNode/SkinImg");
    weiqiRect = FindObj(o, "Common/TopInfo/SkinShowBg/ShipNode/SkinImg/weiqi");
    DayItemBase = FindObj(o, "Common/Mid/ScrollView/ViewPort/Content/DayItem");
    if (GameObject* base = DayItemBase.Get()) base->SetActive(false);
    dayGroup = Find<ToggleGroup>(o, "Common/Mid/ScrollView/ViewPort/Content");
    scrollRect = Find<ScrollRect>(o, "Common/Mid/ScrollView");
    progImg = Find<Image>(o, "Common/Mid/ProgInfo/ProgImg");
    curDoneCountText = Find<Text>(o, "Common/Mid/ProgInfo/LeftBg/CurText");
    for (int b = 0; b < DailyCalendar::kBoxCount; ++b) {
        const std::string path = "Common/Mid/ProgInfo/BoxLevel" + std::to_string(b);
        boxLevels[static_cast<size_t>(b)] = FindObj(o, path.c_str());
        const int box = b;
        Bind("OnClickGift" + std::to_string(b), [this, box] { OnClickGift(box); });
    }
    boxInfo = FindObj(o, "Common/Mid/ProgInfo/BoxInfo");
    boxInfoBg = FindObj(o, "Common/Mid/ProgInfo/BoxInfo/Bg");
    boxItemBase = FindObj(o, "Common/Mid/ProgInfo/BoxInfo/List/BaseItem");
    if (GameObject* info = boxInfo.Get()) info->SetActive(false);
    // The template row is itself the first row of the gift list, so a box with one item needs no
    // copy.
    if (GameObject* base = boxItemBase.Get()) boxItems.emplace_back(base);
    monthName = Find<TextSet>(o, "Common/Mid/TimeInfo/MonthName");
    DailyTime = Find<TextSet>(o, "Common/Mid/TimeInfo/LeftTime");
    IslandProgTran = FindObj(o, "Common/TopInfo/SkinShowBg/LeftBtns/IslandProg");
    islandProgText = Find<Text>(o, "Common/TopInfo/SkinShowBg/LeftBtns/IslandProg/ProgText");
    DailyCollectImg =
        Find<Image>(o, "Common/TopInfo/SkinShowBg/LeftBtns/IslandProg/Mask/CollectImg");
    DailyCollectImgMask =
        Find<Image>(o, "Common/TopInfo/SkinShowBg/LeftBtns/IslandProg/Mask/CollectImg/Mask");
    startBtn = FindObj(o, "Common/Bottom/StartBtn");
    startBtnAds = FindObj(o, "Common/Bottom/StartBtn/Ads");
    startLevelText = Find<Text>(o, "Common/Bottom/StartBtn/LevelText");
    startTipText = Find<Text>(o, "Common/Bottom/StartBtn/Text");

    Bind("OnClickStart", [this] { OnClickStart(); });
    Bind("OnClickCollection", [this] { OnClickCollection(); });
    Bind("OnClickCollectionGet", [this] { OnClickCollectionGet(); });
    Bind("OnClickSkin", [this] { OnClickSkin(); });
    Bind("OnClickGiftBoxInfoBg", [this] { OnClickGiftBoxInfoBg(); });
    Bind("OnClickClose", [] { CloseView(); });
    SetCarSkin();
}

void ShipStartView::Start() {
    // Opening the menu after midnight opens the new day even when the game stayed open.
    PlayerInfoCtrl::CheckShipMainMonthId();
    // Comes after the month check, since the calendar and the boxes are drawn from the stored day
    // and gift states.
    FlushAll();
}

void ShipStartView::OnDestroy() {
    // Leaves the state alone when it already belongs to a newer page.
    if (S().instance.Get() == this) ResetState();
}

std::vector<DailyDayItem*> ShipStartView::DayItems() const {
    std::vector<DailyDayItem*> out;
    // Cells that no longer exist are left out, so a place in this list need not match the place in
    // daysItemList.
    for (const Handle<DailyDayItem>& h : daysItemList)
        if (DailyDayItem* d = h.Get()) out.push_back(d);
    return out;
}

void ShipStartView::FlushAll() {
    FlushMonth();
    SetDailyLevelInfo();
    // Comes last, so the crystal screen opens over a menu that is already filled. While the flag
    // stays set, OnClickStart refuses to start a level.
    if (PlayerInfoCtrl::ShipHasDoneOneLevel) ShipCollectEntry::Get().OpenCollectGet();
}

void ShipStartView::FlushMonth() {
    FlushDailyGroup();
    FlushProgInfo();
    SetProgBoxInfo();
    // Months count from 1 and the name table from 0, so March, month 3, takes entry 2.
    if (TextSet* t = monthName.Get())
        t->SetText(CustomLanguageKey::MonthNameKey[static_cast<size_t>(builtMonth - 1)], true);
    FlushCollectIcon();
}

// Draws the calendar for today's date. The month is first worked out as plain data, then poured
// into the cells; cells from an earlier build are used again and only the shortfall is copied from
// the template.
void ShipStartView::FlushDailyGroup() {
    const LocalDateTime now = Now();
    // DailyCountdown compares the clock with these three values, so they must come from the same
    // reading that the cells are built from.
    builtYear = now.year;
    builtMonth = now.month;
    builtDay = now.day;
    const DailyCalendar::Layout layout =
        DailyCalendar::MonthLayout(now.year, now.month, static_cast<int>(daysItemList.size()));
    monthDays = layout.days;
    const DailyCalendar::Month month = DailyCalendar::BuildMonth(
        layout, ConfigCtrl::GetMonthConfig(now.month), ConfigCtrl::GetShipLevelCount(), now.day,
        [](int d) { return PlayerInfoCtrl::GetShipMainDailyLevelDayState(d); });
    if (!month.missingLevelDays.empty()) {
        std::string days;
        // Days 3 and 17 are joined as "3, 17", which gives one log line for the month instead of
        // one per day.
        for (int d : month.missingLevelDays) days += (days.empty() ? "" : ", ") + std::to_string(d);
        Log::Error("ShipStartView: {}: month {} has no ship level for day {}; those days stay shut",
                   kCalendarFile, now.month, days);
    }
    hasDoneCount = month.hasDoneCount;
    // The old choice is dropped before the cells are refilled. A new one comes only from the
    // Select call below or from a tap.
    selectDayData = DailyDayData{};

    GameObject* base = DayItemBase.Get();
    for (int i = 0; i < layout.cells; ++i) {
        // With 35 cells made and a layout of 42, the passes for 35 to 41 each copy one, and the
        // earlier passes only set new data.
        if (static_cast<size_t>(i) >= daysItemList.size()) {
            GameObject* cell = base ? TemplateSource::Copy(*base, base->Parent()) : nullptr;
            DailyDayItem* item = cell ? cell->GetComponent<DailyDayItem>() : nullptr;
            if (!item) {
                if (base) Log::Error("ShipStartView: {} makes no DailyDayItem", base->Path());
                // Leaving the loop also protects the lookup below, because daysItemList has no
                // element i yet.
                break;
            }
            cell->SetName("DayItem" + std::to_string(i));
            cell->SetActive(true);
            // Set once per cell, when it is made; the cell keeps it when it is used again for
            // another month.
            item->onSelected = [this](const DailyDayData& d) { FlushStartBtnState(d); };
            daysItemList.emplace_back(item);
        }
        if (DailyDayItem* item = daysItemList[static_cast<size_t>(i)].Get())
            item->SetData(month.cells[static_cast<size_t>(i)], now.day, dayGroup.Get());
    }
    // A negative index means that no day is chosen. The upper check covers a list that ended early
    // because a copy failed.
    if (month.selected >= 0 && static_cast<size_t>(month.selected) < daysItemList.size()) {
        if (DailyDayItem* item = daysItemList[static_cast<size_t>(month.selected)].Get())
            item->Select();
    }
    if (ScrollRect* s = scrollRect.Get()) {
        s->vertical = layout.scrolls;
        s->SetVerticalNormalizedPosition(1);
    }
}

void ShipStartView::FlushProgInfo() {
    // With 12 of 30 days done the bar is filled to 0.4. The cast keeps this from being a
    // whole-number division, and a month of 0 days gives an empty bar.
    if (Image* bar = progImg.Get())
        bar->SetFillAmount(monthDays > 0 ? static_cast<float>(hasDoneCount) / monthDays : 0.f);
    if (Text* t = curDoneCountText.Get()) t->SetText(std::to_string(hasDoneCount));
}

void ShipStartView::SetProgBoxInfo() {
    const std::optional<MonthGift> gift = ConfigCtrl::GetMonthGiftConfig();
    // A missing gift record becomes an empty list, so it is reported by the same check as a list
    // that is too short.
    std::vector<int> levels = gift ? gift->GiftLevel : std::vector<int>{};
    if (levels.size() < static_cast<size_t>(DailyCalendar::kBoxCount)) {
        Log::Error(
            "ShipStartView: {}: {} gift thresholds for a {}-day month, {} boxes; the rest "
            "stay shut",
            kCalendarFile, levels.size(), monthDays, DailyCalendar::kBoxCount);
    }
    // The result is kept because OnClickGift reads from it whether a box may be claimed, so it has
    // to be rebuilt after every claim.
    boxes = DailyCalendar::GiftBoxes(levels, hasDoneCount, [](int b) {
        return PlayerInfoCtrl::GetShipMainDailyBoxGiftState(b);
    });
    for (size_t b = 0; b < boxes.size(); ++b) {
        GameObject* level = boxLevels[b].Get();
        if (!level) continue;
        const DailyCalendar::GiftBox& box = boxes[b];
        // A negative threshold stands for a box without one and is shown as "-".
        SetLabel(level->FindChild("LevelText"),
                 box.threshold >= 0 ? std::to_string(box.threshold) : "-");
        if (GameObject* light = level->FindChild("GetLight")) light->SetActive(box.ready);
        if (GameObject* icon = level->FindChild("BoxIcon")) {
            if (Image* img = icon->GetComponent<Image>())
                img->SetColor(box.claimed ? kClaimedTint : kWhite);
            // Box 1 uses "DailyBox1" until it is claimed and "DailyBoxOpen1" afterwards.
            if (auto* set = icon->GetComponent<UIImageSpriteSet>())
                set->SetSpriteName(std::string(box.claimed ? "DailyBoxOpen" : "DailyBox") +
                                   std::to_string(b));
        }
    }
}

// A tap does one of two things: a ready box is paid out, and any other box, claimed or not yet
// reached, shows its contents in the info panel.
void ShipStartView::OnClickGift(int b) {
    if (b < 0 || static_cast<size_t>(b) >= boxes.size()) return;
    const DailyCalendar::GiftBox box = boxes[static_cast<size_t>(b)];
    const std::vector<Item> items = ConfigCtrl::GetBoxGiftItems(b);
    if (box.ready) {
        // Entries of the same type are added up: 2 and 3 of type 1 are paid as 5. Negative types
        // and counts below 1 are left out.
        std::map<int, int> reward;
        for (const Item& it : items)
            if (it.itemType >= 0 && it.itemCount > 0) reward[it.itemType] += it.itemCount;
        // A box the calendar file gives nothing to stays for a mended file (the loader logged it).
        if (reward.empty()) return;
        // Marked before the reward screen opens, so a second tap while it shows pays nothing.
        PlayerInfoCtrl::SetShipMainDailyBoxGiftState(b, 1);
        RewardView::OpenView(reward);
        // Redraws the boxes from the state just stored, so this one loses its light and its ready
        // mark.
        SetProgBoxInfo();
        return;
    }
    GameObject* info = boxInfo.Get();
    GameObject* base = boxItemBase.Get();
    if (!info || !base) return;
    // Rows are added up to the longest list shown so far and then kept. Three items after one need
    // two copies; a later box with one item hides those two again.
    while (boxItems.size() < items.size()) {
        GameObject* row = TemplateSource::Copy(*base, base->Parent());
        // Without this exit a failing copy would keep the loop running for ever, since the list
        // would not grow.
        if (!row) break;
        boxItems.emplace_back(row);
    }
    for (size_t k = 0; k < boxItems.size(); ++k) {
        GameObject* row = boxItems[k].Get();
        if (!row) continue;
        row->SetActive(k < items.size());
        if (k >= items.size()) continue;
        const Item& it = items[k];
        if (GameObject* icon = row->FindChild("IconImg")) {
            if (auto* set = icon->GetComponent<UIImageSpriteSet>())
                set->SetSpriteName("ItemType" + std::to_string(it.itemType));
            const float s = it.itemType < 4 ? 0.55f : 1.f;
            icon->transform().SetLocalScale({s, s, 1});
        }
        SetLabel(row->FindChild("Count"), "X" + std::to_string(it.itemCount));
    }
    if (GameObject* bg = boxInfoBg.Get()) {
        if (RectTransform* r = RectTransform::Of(*bg)) {
            // Keeps the table index in range: no items use the width for one, and more items than
            // the table covers use its last width.
            const size_t n = std::clamp<size_t>(items.size(), 1, boxItemBgRectWidth.size());
            r->SetSizeDelta({boxItemBgRectWidth[n - 1], 179});
        }
    }
    if (RectTransform* r = RectTransform::Of(*info)) {
        GameObject* level = boxLevels[static_cast<size_t>(b)].Get();
        const RectTransform* lr = level ? RectTransform::Of(*level) : nullptr;
        // Only the horizontal place follows the tapped box; the panel keeps its own height on the
        // page.
        if (lr) r->SetAnchoredPosition({lr->AnchoredPosition().x, r->AnchoredPosition().y});
    }
    // Shown only now, when the rows, width and place already belong to the tapped box.
    info->SetActive(true);
}

void ShipStartView::OnClickGiftBoxInfoBg() {
    if (GameObject* info = boxInfo.Get()) info->SetActive(false);
}

void ShipStartView::SetDailyLevelInfo() {
    // The running countdown is stopped before a new one starts, so repeated calls do not leave two
    // of them writing the same text.
    StopRoutine(dailyTimeSetCor);
    dailyTimeSetCor = StartRoutine(DailyCountdown());
}

Routine ShipStartView::DailyCountdown() {
    for (;;) {
        // A pass with 8 seconds left sets waitCheck. After the turn the time left jumps to about a
        // month, 2,592,000 seconds for 30 days, and being over 10 with the flag set it triggers
        // the rebuild.
        DailyActLeftSecond = Utility::GetNextMonthFirstDayZeroStamp() - Utility::GetCurTimeStamp();
        const LocalDateTime now = Now();
        // The watch of the last seconds catches the month's turn; comparing the date built
        // also catches a clock that jumped (a device asleep over midnight) and a new day.
        if ((waitCheck && DailyActLeftSecond > 10) || now.year != builtYear ||
            now.month != builtMonth || now.day != builtDay) {
            // The flag is cleared and FlushMonth stores the new date, so the next pass gets beyond
            // this check. If either were left out, the loop could repeat here without reaching its
            // wait.
            waitCheck = false;
            // Comes before FlushMonth, as in Start, so the page is redrawn from states already
            // checked against the new month.
            PlayerInfoCtrl::CheckShipMainMonthId(now.month);
            FlushMonth();
            continue;
        }
        if (DailyActLeftSecond <= 10) waitCheck = true;
        const DailyCalendar::Countdown c = DailyCalendar::MonthCountdown(DailyActLeftSecond);
        if (TextSet* t = DailyTime.Get())
            t->SetText(CustomLanguageKey::TimeFormatKey[static_cast<size_t>(c.format)],
                       std::vector<std::string>{std::to_string(c.first), std::to_string(c.second)});
        // The length of the wait comes with the chosen format from MonthCountdown, so the text and
        // its refresh rate change together.
        co_await WaitSeconds(c.nextRefresh);
    }
}

void ShipStartView::FlushCollectIcon() {
    const float rate = std::clamp(ShipCollectData::GetProgRate(), 0.f, 1.f);
    // The percentage is cut, not rounded: 0.456 shows as "45%", and "100%" appears only when the
    // rate really reaches 1.
    if (Text* t = islandProgText.Get())
        t->SetText(std::to_string(static_cast<int>(rate * 100)) + "%");
    const std::optional<IdConfig> entry =
        ShipCollectData::GetCollectIndexData(ShipCollectData::collectIndex);
    if (Image* img = DailyCollectImg.Get()) {
        if (entry)
            img->SetSpritePath("ShipCollectImage/" + std::to_string(entry->Id));
        else
            Log::Error(
                "ShipStartView: Config/shipcollect: island {} is past the island album; its "
                "picture stays",
                ShipCollectData::collectIndex);
    }
    if (Image* mask = DailyCollectImgMask.Get()) {
        if (entry) mask->SetSpritePath("ShipCollectImage/" + std::to_string(entry->Id));
        // The mask covers the part still to be won: at a rate of 0.25 it fills 0.75 of the
        // picture, and at 1 it is gone.
        mask->SetFillAmount(1 - rate);
    }
}

void ShipStartView::SetCarSkin() {
    const int skin = PlayerInfoCtrl::GetShipCurUseSkinIndex();
    if (GameObject* img = carSkinImg.Get()) {
        if (Image* i = img->GetComponent<Image>()) {
            i->SetSpritePath("ShipSkin/Main/" + std::to_string(skin));
            i->SetNativeSize();
        }
    }
    // The picture has been set by now; a skin outside the table only leaves the positions as they
    // are. This one check guards both tables, so ShipMainSkinPos must be at least as long as
    // MainShipWeiQiPos.
    if (skin < 0 || static_cast<size_t>(skin) >= PublicConst::MainShipWeiQiPos.size()) return;
    if (GameObject* w = weiqiRect.Get())
        if (RectTransform* r = RectTransform::Of(*w))
            r->SetAnchoredPosition(PublicConst::MainShipWeiQiPos[static_cast<size_t>(skin)]);
    if (GameObject* n = shipNode.Get())
        if (RectTransform* r = RectTransform::Of(*n))
            r->SetAnchoredPosition(PublicConst::ShipMainSkinPos[static_cast<size_t>(skin)]);
}

// Null when Awake did not find the part, so callers must check it.
GameObject* ShipStartView::GetIslandProgTran() {
    return IslandProgTran.Get();
}

void ShipStartView::FlushStartBtnState(const DailyDayData& data) {
    selectDayData = data;
    // The level and the day are stored at selection, not at the start tap. The "ShipGame" scene is
    // loaded by name alone, so it has to find them in PlayerInfoCtrl.
    PlayerInfoCtrl::SaveShipLevel(data.LevelCfgIdx);
    PlayerInfoCtrl::curShipDayData = data;
    if (GameObject* ads = startBtnAds.Get()) ads->SetActive(false);
    if (GameObject* btn = startBtn.Get())
        if (auto* set = btn->GetComponent<UIImageSpriteSet>()) set->SetSpriteName("StartBtnG");
    if (Text* t = startLevelText.Get())
        t->SetOutline(true, PublicConst::freeChallengeColor[0], t->OutlineDistance());
    if (Text* t = startTipText.Get()) {
        t->SetColor(PublicConst::freeChallengeColor[1]);
        // The label's TextSet is optional; without one the colour still changes but the day number
        // is not written.
        if (TextSet* ts = t->gameObject().GetComponent<TextSet>())
            ts->SetText(CustomLanguageKey::DailyDayNum,
                        std::vector<std::string>{std::to_string(data.DayNum)});
    }
}

void ShipStartView::OnClickStart() {
    if (PlayerInfoCtrl::ShipHasDoneOneLevel) return;  // the crystal screen is still pouring
    // Nothing starts for an empty cell, for a day without a level, or before any day has been
    // selected.
    if (selectDayData.IsEmpty || selectDayData.LevelCfgIdx < 0) return;
    ViewManager::ClearInfo();
    // The day's state is written before the scene load is requested, so the level begins with it
    // already in place.
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(selectDayData.DayNum,
                                                  static_cast<int>(DailyDayLevelState::NotDone));
    SceneManager::LoadScene("ShipGame");
}

void ShipStartView::OnClickCollection() {
    ShipCollectEntry::Get().OpenCollection();
}

void ShipStartView::OnClickCollectionGet() {
    ShipCollectEntry::Get().OpenCollectGet();
}

void ShipStartView::OnClickSkin() {
    ShipSkinView::OpenView();
}

bool ShipStartView::OnBack() {
    // Back closes one layer at a time: an open info panel takes the first press, and the page
    // itself the next.
    if (GameObject* info = boxInfo.Get(); info && info->ActiveSelf()) {
        info->SetActive(false);
        return true;
    }
    CloseView();
    return true;
}
