/*
 * Drives day cells built from their prefab under one canvas and toggle group, and checks which can
 * be picked and what picking does. The fixture's SetUp creates the canvas and group, Make
 * instantiates a cell and routes its onSelected callback into the shared picked list, and SetData
 * must fill the cell before Select means anything. The tests then compare toggle state, child
 * objects and picked with what the day's data calls for.
 */
#include "screens/ship/DailyDayItem.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using DS = DailyDayLevelState;

class DailyDayItemTest : public EngineFixture {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        group = &canvas->AddComponent<ToggleGroup>();
        // Lets the group stand with no cell selected, as it does before the first pick and after
        // the picked cell is refilled.
        group->allowSwitchOff = true;
    }
    // Returns null when the prefab or its component is absent, so callers assert on the result
    // before using it. The callback is attached before any data is set, so a selection reported
    // during SetData would show up in picked too.
    DailyDayItem* Make() {
        GameObject* o = Resources::Instantiate(DailyDayItem::kPath, canvas);
        DailyDayItem* item = o ? o->GetComponent<DailyDayItem>() : nullptr;
        if (item) item->onSelected = [this](const DailyDayData& d) { picked.push_back(d.DayNum); };
        return item;
    }
    static DailyDayData Day(int day, DS state, int level = 3) {
        DailyDayData d;
        d.DayNum = day;
        d.state = state;
        d.LevelCfgIdx = level;
        d.IsEmpty = false;
        return d;
    }
    GameObject* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<int> picked;
};

struct CellCase {
    const char* name;
    DailyDayData data;
    bool pickable;
};

// Only a day that has come, is not won and has a level can be picked; the others take no
// touches and ignore Select.
TEST_F(DailyDayItemTest, ShutCellsCannotBePicked) {
    // Today is day 10 for every row. The date outweighs NotOpen: day 9 in that state is pickable,
    // while day 11 is not.
    const CellCase cases[] = {
        {"today", Day(10, DS::FreeTime), true},
        {"missed", Day(4, DS::NotDone), true},
        {"won", Day(4, DS::HasDone), false},
        {"tomorrow", Day(11, DS::NotOpen), false},
        {"a past day of the future state", Day(9, DS::NotOpen), true},
        {"no level", Day(4, DS::NotDone, -1), false},
        {"blank", DailyDayData{}, false},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        picked.clear();
        DailyDayItem* item = Make();
        ASSERT_NE(item, nullptr);
        item->SetData(c.data, 10, group);
        GameObject& o = item->gameObject();
        EXPECT_EQ(o.GetComponent<Toggle>()->IsInteractable(), c.pickable);
        EXPECT_EQ(o.FindChild("Offset")->ActiveSelf(), !c.data.IsEmpty);
        // A blank cell has its Offset switched off, so the touch target inside it is checked just
        // for cells with a day.
        if (!c.data.IsEmpty) {
            EXPECT_EQ(o.FindChild("Offset/StateBg")->GetComponent<Image>()->RaycastTarget(),
                      c.pickable);
        }
        item->Select();
        EXPECT_EQ(item->IsSelected(), c.pickable);
        // A successful Select reports exactly once: the "today" row leaves {10} and the "won" row
        // leaves an empty list.
        EXPECT_EQ(picked, c.pickable ? std::vector<int>{c.data.DayNum} : std::vector<int>{});
        GameObject::Destroy(&o);
        // Lets a frame pass after the destroy before the next row makes its cell under the same
        // canvas and group.
        Driver().StepFrame();
    }
}

// Two cells in one group: picking one drops the other, and the frame follows the toggle.
TEST_F(DailyDayItemTest, OneCellIsPickedAtATime) {
    DailyDayItem* a = Make();
    DailyDayItem* b = Make();
    ASSERT_TRUE(a && b);
    a->SetData(Day(3, DS::NotDone), 5, group);
    b->SetData(Day(5, DS::FreeTime), 5, group);
    Driver().StepFrame();
    a->Select();
    b->Select();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    // Day 3 appears once although its cell was switched on and then off, so being dropped by the
    // group is not reported.
    EXPECT_EQ(picked, (std::vector<int>{3, 5}));
    auto frameAlpha = [](DailyDayItem* d) {
        return d->gameObject().FindChild("Offset/Select")->GetComponent<Image>()->Tint().a;
    };
    EXPECT_EQ(frameAlpha(a), 0.f);
    EXPECT_EQ(frameAlpha(b), 1.f);
    // Refilling a cell drops its selection without telling anyone.
    b->SetData(Day(5, DS::HasDone), 5, group);
    EXPECT_FALSE(b->IsSelected());
    // Still the two earlier picks, 3 and 5: neither the refill nor the loss of selection added an
    // entry.
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
}  // namespace
