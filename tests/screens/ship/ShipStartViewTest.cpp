#include "screens/ship/ShipStartView.h"

#include "common/PublicConst.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/main/RewardView.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/DailyDayItem.h"
#include "screens/ship/support/ShipMenuResources.h"
#include "shell/UIImageSpriteSet.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {
using DS = DailyDayLevelState;
constexpr const char* kRoot = "Canvas/ShipStartView/Common/";

class ShipStartViewTest : private ShipMenuResources, public EngineFixture {
protected:
    explicit ShipStartViewTest(const std::string& calendar = "")
        : ShipMenuResources(calendar), EngineFixture(Options()) {}
    void SetUp() override {
        GameObject::Create("Canvas")->AddComponent<Canvas>();
        At(2026, 5, 14, 10, 0, 0);  // a Thursday; May 2026 starts on a Friday
        PlayerInfoCtrl::CheckShipMainMonthId();
    }
    void At(int y, int mo, int d, int h, int mi, int s) {
        Driver().Clock().SetLocal(y, mo, d, h, mi, s, 3600);
    }
    static void SetDay(int day, DS s) {
        PlayerInfoCtrl::SetShipMainDailyLevelDayState(day, static_cast<int>(s));
    }
    ShipStartView* Open() {
        ShipStartView::OpenView();
        Driver().StepSeconds(0.3);  // the menu's opening animation has ended
        return ShipStartView::Instance();
    }
    DailyDayItem* Cell(int day) {
        for (DailyDayItem* d : ShipStartView::Instance()->DayItems())
            if (!d->Data().IsEmpty && d->Data().DayNum == day) return d;
        return nullptr;
    }
    bool TapDay(int day) {
        DailyDayItem* c = Cell(day);
        return c && TapUi(Driver(), c->gameObject().Path() + "/Offset/StateBg");
    }
    // Hidden parts too, which a search from the scene root skips.
    static GameObject* Obj(const std::string& rel) {
        GameObject* view = GameObject::Find("Canvas/ShipStartView");
        return view ? view->FindChild("Common/" + rel) : nullptr;
    }
    static std::string TextOf(const std::string& rel) {
        GameObject* o = Obj(rel);
        return o ? o->GetComponent<Text>()->GetText() : "<missing>";
    }
    static std::string StartSprite() {
        return Obj("Bottom/StartBtn")->GetComponent<UIImageSpriteSet>()->SpriteName();
    }
    static int DayLevel(int month, int day) {
        return ConfigCtrl::GetMonthConfig(month).at(static_cast<size_t>(day - 1));
    }
};

// A Friday-started month: five blanks, 31 days, six rows that scroll, today chosen.
TEST_F(ShipStartViewTest, OpensOnTodayWithTheMonthLaidOut) {
    ShipStartView* view = Open();
    ASSERT_NE(view, nullptr);
    const std::vector<DailyDayItem*> cells = view->DayItems();
    ASSERT_EQ(cells.size(), 36u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(cells[static_cast<size_t>(i)]->Data().IsEmpty);
        EXPECT_FALSE(cells[static_cast<size_t>(i)]->gameObject().FindChild("Offset")->ActiveSelf());
    }
    EXPECT_EQ(cells[5]->Data().DayNum, 1);
    EXPECT_EQ(view->SelectedDay().DayNum, 14);
    EXPECT_TRUE(Cell(14)->IsSelected());
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), DayLevel(5, 14));
    EXPECT_EQ(PlayerInfoCtrl::curShipDayData.DayNum, 14);
    EXPECT_EQ(StartSprite(), "StartBtnG");
    EXPECT_EQ(TextOf("Bottom/StartBtn/Text"), "Day 14");
    EXPECT_EQ(TextOf("Mid/TimeInfo/MonthName"), "MAY");
    EXPECT_EQ(TextOf("Mid/TimeInfo/LeftTime"), "17d 14h");
    EXPECT_TRUE(Obj("Mid/ScrollView")->GetComponent<ScrollRect>()->vertical);
    EXPECT_EQ(PlayerInfoCtrl::GetShipSkinState(0), SkinState::IsUnlock);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);

    ShipStartView::OpenView();  // a second open keeps the one menu
    Driver().StepFrame();
    EXPECT_EQ(ShipStartView::Instance(), view);
}

// Each cell shows its state: picture, red point, tick and number, and whether it can be picked.
TEST_F(ShipStartViewTest, CellsShowTheirDayState) {
    SetDay(2, DS::HasDone);
    Open();
    struct Case {
        int day;
        const char* sprite;
        bool red, tick, number, selectable;
    };
    const Case cases[] = {
        {2, "DailyLevelState3", false, true, false, false},
        {3, "DailyLevelState1", false, false, true, true},
        {14, "DailyLevelState2", true, false, true, true},
        {15, "DailyLevelState0", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        GameObject& cell = Cell(c.day)->gameObject();
        EXPECT_EQ(cell.FindChild("Offset/StateBg")->GetComponent<UIImageSpriteSet>()->SpriteName(),
                  c.sprite);
        EXPECT_EQ(cell.FindChild("Offset/Red")->ActiveSelf(), c.red);
        EXPECT_EQ(cell.FindChild("Offset/Gou")->ActiveSelf(), c.tick);
        EXPECT_EQ(cell.FindChild("Offset/DayText")->ActiveSelf(), c.number);
        EXPECT_EQ(Cell(c.day)->Selectable(), c.selectable);
    }
    EXPECT_EQ(ShipStartView::Instance()->HasDoneCount(), 1);
    EXPECT_NEAR(Obj("Mid/ProgInfo/ProgImg")->GetComponent<Image>()->FillAmount(), 1.f / 31, 1e-6);
    EXPECT_EQ(TextOf("Mid/ProgInfo/LeftBg/CurText"), "1");
}

// Tapping a missed day picks it; a future or won day cannot be picked.
TEST_F(ShipStartViewTest, TappingPicksOnlyPlayableDays) {
    SetDay(2, DS::HasDone);
    ShipStartView* view = Open();
    ASSERT_TRUE(TapDay(3));
    EXPECT_EQ(view->SelectedDay().DayNum, 3);
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), DayLevel(5, 3));
    EXPECT_TRUE(Cell(3)->IsSelected());
    EXPECT_FALSE(Cell(14)->IsSelected());
    TapDay(20);
    TapDay(2);
    EXPECT_EQ(view->SelectedDay().DayNum, 3);
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), DayLevel(5, 3));
}

struct StartCase {
    const char* name;
    std::vector<std::pair<int, DS>> states;
    int selectedDay;  // 0: none, the start button keeps its template look
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::pair<int, DS>> WonUpTo(int day) {
    std::vector<std::pair<int, DS>> won;
    for (int d = 1; d <= day; ++d) won.emplace_back(d, DS::HasDone);
    return won;
}

class ShipStartViewStartTest : public ShipStartViewTest,
                               public ::testing::WithParamInterface<StartCase> {};

// The start button by the month's states: today, the latest missed day, or nothing to play;
// starting plays that day's level in the ship scene and marks the day begun.
TEST_P(ShipStartViewStartTest, StartButtonPlaysTheSelectedDay) {
    const StartCase& c = GetParam();
    for (const auto& [day, s] : c.states) SetDay(day, s);
    ShipStartView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelectedDay().DayNum, c.selectedDay);
    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Bottom/StartBtn"));
    Driver().StepFrames(2);
    if (c.selectedDay == 0) {
        EXPECT_NE(StartSprite(), "StartBtnG") << "the button keeps its template look";
        EXPECT_NE(SceneManager::ActiveSceneName(), "ShipGame");
        return;
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(c.selectedDay),
              static_cast<int>(DS::NotDone));
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), DayLevel(5, c.selectedDay));
}

INSTANTIATE_TEST_SUITE_P(DayStates, ShipStartViewStartTest,
                         ::testing::Values(StartCase{"today is free", {}, 14},
                                           StartCase{"today won: the latest missed day",
                                                     {{14, DS::HasDone}, {13, DS::HasDone}},
                                                     12},
                                           StartCase{"every day so far won", WonUpTo(14), 0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

// While the crystals of a won level are still to pour, the start button does nothing.
TEST_F(ShipStartViewTest, StartWaitsForTheCrystalScreen) {
    Open();
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Bottom/StartBtn"));
    Driver().StepFrames(2);
    EXPECT_NE(SceneManager::ActiveSceneName(), "ShipGame");
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(14), static_cast<int>(DS::FreeTime));
}

// A box before its threshold shows its contents; at it, it pays once, greys and then only
// shows its contents.
TEST_F(ShipStartViewTest, GiftBoxOpensOnceAtItsThreshold) {
    for (int d = 1; d <= 5; ++d) SetDay(d, DS::HasDone);
    ShipStartView* view = Open();
    const std::vector<int> levels = ConfigCtrl::GetMonthGiftConfig()->GiftLevel;
    ASSERT_EQ(levels.at(0), 5);
    EXPECT_EQ(TextOf("Mid/ProgInfo/BoxLevel0/LevelText"), "5");
    EXPECT_TRUE(Obj("Mid/ProgInfo/BoxLevel0/GetLight")->ActiveSelf());
    EXPECT_FALSE(Obj("Mid/ProgInfo/BoxLevel1/GetLight")->ActiveSelf());

    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Mid/ProgInfo/BoxLevel0"));
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(0), 1);
    EXPECT_TRUE(view->Boxes()[0].claimed);
    EXPECT_FALSE(Obj("Mid/ProgInfo/BoxLevel0/GetLight")->ActiveSelf());
    EXPECT_EQ(Obj("Mid/ProgInfo/BoxLevel0/BoxIcon")->GetComponent<Image>()->Color(),
              glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(Obj("Mid/ProgInfo/BoxInfo")->ActiveSelf());
    ASSERT_NE(RewardView::Instance(), nullptr);  // the box's items, shown to be claimed
    RewardView::CloseView();
    Driver().StepFrame();

    // Tapped again it only shows what was in it.
    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Mid/ProgInfo/BoxLevel0"));
    EXPECT_TRUE(Obj("Mid/ProgInfo/BoxInfo")->ActiveSelf());
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(0), 1);
    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Mid/ProgInfo/BoxInfo/Bg"));
    EXPECT_FALSE(Obj("Mid/ProgInfo/BoxInfo")->ActiveSelf());

    // A box not reached lists its items, one row each, on a background sized for them.
    const std::vector<Item> items = ConfigCtrl::GetBoxGiftItems(1);
    ASSERT_FALSE(items.empty());
    ASSERT_TRUE(TapUi(Driver(), std::string(kRoot) + "Mid/ProgInfo/BoxLevel1"));
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(1), 0);
    GameObject* list = Obj("Mid/ProgInfo/BoxInfo/List");
    std::vector<std::string> counts;
    for (int i = 0; i < list->ChildCount(); ++i)
        if (list->GetChild(i)->ActiveSelf())
            counts.push_back(
                list->GetChild(i)->FindChild("Count")->GetComponent<Text>()->GetText());
    ASSERT_EQ(counts.size(), items.size());
    EXPECT_EQ(counts[0], "X" + std::to_string(items[0].itemCount));
    EXPECT_FLOAT_EQ(RectTransform::Of(*Obj("Mid/ProgInfo/BoxInfo/Bg"))->SizeDelta().x,
                    ShipStartView::boxItemBgRectWidth[std::min<size_t>(items.size(), 4) - 1]);
}

// Past local midnight of the month's last day the open menu rebuilds for the new month: the
// old month's wins and boxes are gone and the 1st is today.
TEST_F(ShipStartViewTest, CountdownRollsOverAtTheMonthsEnd) {
    At(2026, 5, 31, 23, 59, 50);
    PlayerInfoCtrl::CheckShipMainMonthId();
    SetDay(5, DS::HasDone);
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(0, 1);
    ShipStartView* view = Open();
    EXPECT_EQ(TextOf("Mid/TimeInfo/LeftTime"), "0m 10s");
    EXPECT_EQ(view->HasDoneCount(), 1);
    Driver().StepSeconds(5);
    EXPECT_EQ(TextOf("Mid/TimeInfo/MonthName"), "MAY");
    Driver().StepSeconds(7);

    EXPECT_EQ(TextOf("Mid/TimeInfo/MonthName"), "JUNE");
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainMonthId(), 6);
    EXPECT_EQ(view->HasDoneCount(), 0);
    EXPECT_FALSE(view->Boxes()[0].claimed);
    const std::vector<DailyDayItem*> cells = view->DayItems();
    ASSERT_EQ(cells.size(), 36u) << "the cells made for May are kept";
    EXPECT_TRUE(cells[0]->Data().IsEmpty);  // June 2026 starts on a Monday
    EXPECT_EQ(cells[1]->Data().DayNum, 1);
    EXPECT_TRUE(cells[35]->Data().IsEmpty);
    EXPECT_EQ(Cell(5)->Data().state, DS::NotOpen);
    EXPECT_EQ(view->SelectedDay().DayNum, 1);
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), DayLevel(6, 1));
    EXPECT_FALSE(Obj("Mid/ScrollView")->GetComponent<ScrollRect>()->vertical);
    EXPECT_EQ(TextOf("Mid/TimeInfo/LeftTime"), "29d 23h");
}

// Midnight inside the month with the menu open: the new day is today's free play (seen at
// the next countdown refresh, within the hour).
TEST_F(ShipStartViewTest, NewDayWhileOpenMovesTheFreeDay) {
    At(2026, 5, 14, 23, 30, 0);
    ShipStartView* view = Open();
    EXPECT_EQ(view->SelectedDay().DayNum, 14);
    Driver().StepSeconds(3700);
    EXPECT_EQ(view->SelectedDay().DayNum, 15);
    EXPECT_EQ(Cell(15)->Data().state, DS::FreeTime);
    EXPECT_EQ(Cell(14)->Data().state, DS::NotDone);
    EXPECT_EQ(TextOf("Mid/TimeInfo/MonthName"), "MAY");
}

// The ship in use is shown with its trail where that ship needs it.
TEST_F(ShipStartViewTest, ShowsTheShipInUse) {
    PlayerInfoCtrl::SaveShipSkinState(0, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveShipSkinState(3, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveShipCurUseSkinIndex(3);
    Open();
    GameObject* trail = Obj("TopInfo/SkinShowBg/ShipNode/SkinImg/weiqi");
    EXPECT_EQ(RectTransform::Of(*trail)->AnchoredPosition(), PublicConst::MainShipWeiQiPos[3]);
    EXPECT_EQ(RectTransform::Of(*Obj("TopInfo/SkinShowBg/ShipNode"))->AnchoredPosition(),
              PublicConst::ShipMainSkinPos[3]);
    EXPECT_NE(Obj("TopInfo/SkinShowBg/ShipNode/SkinImg")->GetComponent<Image>()->GetSprite(),
              nullptr);
}

// An island index past the album: one error naming the album file; the menu still opens.
TEST_F(ShipStartViewTest, IslandPastTheAlbumLogsOnce) {
    ShipCollectData::CheckCollectInfo();
    ShipCollectData::collectIndex = 999;
    ShipStartView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/shipcollect: island 999"), 1);
    EXPECT_EQ(view->SelectedDay().DayNum, 14);
}

// The back key first folds the gift pop-up, then closes the menu.
TEST_F(ShipStartViewTest, BackClosesThePopUpThenTheMenu) {
    ShipStartView* view = Open();
    view->OnClickGift(3);
    ASSERT_TRUE(Obj("Mid/ProgInfo/BoxInfo")->ActiveSelf());
    EXPECT_TRUE(view->OnBack());
    EXPECT_FALSE(Obj("Mid/ProgInfo/BoxInfo")->ActiveSelf());
    EXPECT_NE(ShipStartView::Instance(), nullptr);
    EXPECT_TRUE(view->OnBack());
    Driver().StepFrame();
    EXPECT_EQ(ShipStartView::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/ShipStartView"), nullptr);
}

// A calendar file whose month lacks levels and thresholds: one error each naming the file,
// those days and boxes stay shut, and the menu still works.
class ShipStartViewBadCalendarTest : public ShipStartViewTest {
protected:
    ShipStartViewBadCalendarTest()
        : ShipStartViewTest(R"({"MonthGiftGroup":[{"DayCount":31,"GiftLevel":[2,2]}],
              "MonthConfigGroup":[{},{},{},{},{"DayLevelIdx":[0,1,2,100000]}],
              "BoxGifts":[{"Items":[{"itemType":4,"itemCount":50}]}]})") {}
};

TEST_F(ShipStartViewBadCalendarTest, MissingLevelsAndThresholdsShutDaysAndBoxes) {
    SetDay(1, DS::HasDone);
    SetDay(2, DS::HasDone);
    ShipStartView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/ShipDailyConfig: month 5 has no ship level"),
              1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Config/ShipDailyConfig: 2 gift thresholds"), 1);
    EXPECT_TRUE(Cell(3)->Selectable());
    EXPECT_FALSE(Cell(4)->Selectable());
    EXPECT_FALSE(Cell(14)->Selectable());
    EXPECT_EQ(Cell(14)
                  ->gameObject()
                  .FindChild("Offset/StateBg")
                  ->GetComponent<UIImageSpriteSet>()
                  ->SpriteName(),
              "DailyLevelState0");
    EXPECT_EQ(view->SelectedDay().DayNum, 0) << "today has no level, so nothing is chosen";
    EXPECT_EQ(TextOf("Mid/ProgInfo/BoxLevel3/LevelText"), "-");
    EXPECT_TRUE(view->Boxes()[0].ready);
    EXPECT_TRUE(view->Boxes()[1].ready);
    EXPECT_FALSE(view->Boxes()[3].ready);
    // Box 1 is reached but the file gives it nothing: it is not spent on an empty reward.
    view->OnClickGift(1);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(1), 0);
    view->OnClickGift(0);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(0), 1);
    RewardView::CloseView();
    Driver().StepFrame();
    ASSERT_TRUE(TapDay(3));
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), 2);
}
}  // namespace
