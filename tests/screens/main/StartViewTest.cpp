#include "screens/main/StartView.h"

#include "StartScreenFixture.h"
#include "bridge/AdsPlayManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/CoinBox.h"
#include "online/StartScreenDisplays.h"
#include "screens/main/RewardView.h"
#include "shell/ViewManager.h"

namespace {
class StartViewTest : public StartScreenFixture {
protected:
    glm::vec2 CoinBoxPos() {
        return At("Common/TopInfo/CoinInfo")->GetComponent<RectTransform>()->AnchoredPosition();
    }
};

// A returning player sees the next level, the coins and the main page, and the template binds
// without a single missing part.
TEST_F(StartViewTest, TheScreenShowsTheNextLevelAndTheCoins) {
    StartView* view = OpenStart(9, 1234567);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt("Main/Bottom/LevelBtn1/LevelBtn/LevelText"), "Level 10");
    EXPECT_EQ(TextAt("Common/TopInfo/CoinInfo/CoinCount"), "1.2M");
    EXPECT_TRUE(Shown("Main"));
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_FALSE(Shown("Skin"));
    EXPECT_EQ(PlayerInfoCtrl::GetSkinState(0), SkinState::IsUnlock);
    EXPECT_FALSE(Shown("Main/Bottom/MainActivityManager"));  // no extra activity yet
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "UI/StartView"), 0);
    PlayerInfoCtrl::SaveCoinCount(999999);
    view->SetCoinInfo();
    EXPECT_EQ(TextAt("Common/TopInfo/CoinInfo/CoinCount"), "999999");
}

// Coins granted online (a gift code redeemed from the settings) show in the coin box at once,
// and once the scene is gone nobody is left to refresh.
TEST_F(StartViewTest, OnlineRewardsRefreshTheCoinBox) {
    ASSERT_NE(OpenStart(3, 100), nullptr);
    PlayerInfoCtrl::SaveCoinCount(350);
    StartScreenDisplays::Get().RefreshPlayerAndCoins();
    EXPECT_EQ(TextAt("Common/TopInfo/CoinInfo/CoinCount"), "350");
    ASSERT_TRUE(Driver().LoadScene("Game"));
    Driver().StepFrames(2);
    EXPECT_EQ(&StartScreenDisplays::Get(), &StartScreenDisplays::Fallback());
}

// The start button loads "Game" once; while the won level's picture is being revealed it does
// nothing.
// Back on the start screen from a ship game, the banner is hidden.
TEST_F(StartViewTest, TheStartScreenHidesTheBanner) {
    Zintra::AdsPlayManager::ShowBanner();
    ASSERT_NE(OpenStart(3, 100), nullptr);
    EXPECT_FALSE(Zintra::AdsPlayManager::BannerShown());
}

TEST_F(StartViewTest, StartLoadsTheGameUnlessARevealRuns) {
    ASSERT_NE(OpenStart(3, 100), nullptr);
    PlayerInfoCtrl::HasDoneOneLevel = true;
    ASSERT_TRUE(Tap("Main/Bottom/LevelBtn1/LevelBtn"));
    Driver().StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    PlayerInfoCtrl::HasDoneOneLevel = false;
    ViewManager::GetNextCanvasLayer();
    ASSERT_TRUE(Tap("Main/Bottom/LevelBtn1/LevelBtn"));
    Driver().StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(StartView::Instance(), nullptr);
}

// Each tab shows its own page and moves the coin box; the coin box opens the shop.
TEST_F(StartViewTest, TabsSwitchPagesAndMoveTheCoinBox) {
    ASSERT_NE(OpenStart(3, 100), nullptr);
    ASSERT_TRUE(Tap("Bottom/BottomBtns/RightToggle"));
    EXPECT_TRUE(Shown("Skin"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_EQ(CoinBoxPos(), glm::vec2(-245, -90));
    ASSERT_TRUE(Tap("Bottom/BottomBtns/MidToggle"));
    EXPECT_TRUE(Shown("Main"));
    EXPECT_EQ(CoinBoxPos(), glm::vec2(-190, -90));
    ASSERT_TRUE(Tap("Common/TopInfo/CoinInfo"));
    EXPECT_TRUE(Shown("Shop"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(StartView::Instance()->shopFlowToCoin);  // the shop took the request
    EXPECT_EQ(CoinBoxPos(), glm::vec2(-245, -90));
}

// Below level index 5 the activity bar is hidden; from 5 on it shows the stage's progress.
TEST_F(StartViewTest, TheActivityBarShowsFromLevelFive) {
    for (auto [level, shown] : {std::pair{4, false}, std::pair{5, true}}) {
        ASSERT_NE(OpenStart(level, 0), nullptr);
        EXPECT_EQ(Shown("Main/TopInfo/ProgBg"), shown) << level;
        if (shown) {
            EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/ProgText"), "0/3");
            EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/ItemCount"), "x100");
        }
    }
}

// Without waiting cups the bar is drawn at its stored width at once, with nothing flying.
TEST_F(StartViewTest, WithoutCupsTheBarShowsItsStoredWidth) {
    Prefs::SetString("CollectActInfo", "1-2");
    StartView* view = OpenStart(6, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ProgSmooth());
    EXPECT_FALSE(Shown("Main/TopInfo/ProgBg/IconFly"));
    EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/ProgText"), "2/5");
    const RectTransform* bar = At("Main/TopInfo/ProgBg/Prog")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 2.0f / 5.0f * StartView::progTotalWidth);
    EXPECT_FLOAT_EQ(bar->SizeDelta().y, StartView::progHeight);
}

// Cups won in levels fly in, fill the bar, complete as many stages as they cover (each saved),
// and the rewards of all of them open once when the cups are used up.
TEST_F(StartViewTest, CupsCompleteStagesAndOpenTheRewardOnce) {
    struct Case {
        int cups, stage, prog;
        const char* text;
    };
    for (const Case& c : {Case{2, 0, 2, "2/3"}, Case{4, 1, 1, "1/5"}, Case{10, 2, 2, "2/8"}}) {
        Logs().Clear();
        Prefs::SetInt("CollectActCollectedCount", c.cups);
        Prefs::SetString("CollectActInfo", "0-0");
        StartView* view = OpenStart(6, 0);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Shown("Main/TopInfo/ProgBg/IconFly"));
        EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/IconFly/FlyText"), "+" + std::to_string(c.cups));
        Driver().StepSeconds(4);
        ASSERT_EQ(StartView::Instance(), view);
        EXPECT_FALSE(view->ProgSmooth());
        EXPECT_EQ(CollectActData::collectLevel, c.stage) << c.cups;
        EXPECT_EQ(CollectActData::GetProgValue(), c.prog) << c.cups;
        EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/ProgText"), c.text);
        int stored = 0;
        EXPECT_EQ(PlayerInfoCtrl::GetCollectActInfo(stored), c.stage);
        EXPECT_EQ(stored, c.prog);
        EXPECT_EQ(RewardView::Instance() != nullptr, c.stage > 0) << c.cups;
        RewardView::CloseView();
        EXPECT_TRUE(CollectActData::rewardDic.empty());
        EXPECT_TRUE(StartView::Instance()->LeftToggle()->Interactable());
    }
}

// A screen that holds the gain back (the component's default) leaves the cups waiting.
TEST_F(StartViewTest, HoldingTheGainBackLeavesTheCupsWaiting) {
    Prefs::SetInt("CurLevel", 6);
    Prefs::SetInt("CollectActCollectedCount", 4);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* screen = Resources::Instantiate(StartView::kPath, canvas);
    ASSERT_NE(screen, nullptr);
    StartView* view = screen->GetComponent<StartView>();
    EXPECT_FALSE(view->waitSmoothCollectAct);  // the shipped screen lets the activity advance
    view->waitSmoothCollectAct = true;
    Driver().StepSeconds(3);
    EXPECT_FALSE(Shown("Main/TopInfo/ProgBg/IconFly"));
    EXPECT_FALSE(view->ProgSmooth());
    EXPECT_EQ(CollectActData::collectedCount, 4);
    EXPECT_EQ(CollectActData::collectLevel, 0);
    EXPECT_EQ(TextAt("Main/TopInfo/ProgBg/ProgText"), "0/3");
}

// A template without its parts logs one warning per missing part and the screen still runs.
TEST_F(StartViewTest, MissingPartsAreLoggedOnceAndSkipped) {
    Prefs::SetInt("CurLevel", 7);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* bare = GameObject::Create("StartView", canvas);
    StartView& view = bare->AddComponent<StartView>();
    Driver().StepFrames(3);
    view.SetPlayerCommonInfo();
    view.SetCollectActInfo(true);
    view.SetToggleEnable(false);
    for (const char* part :
         {"\"Common/TopInfo\"", "\"Main\"", "\"Bottom/BottomBtns/LeftToggle\"",
          "\"Bottom/BottomBtns/MidToggle\"", "\"Bottom/BottomBtns/RightToggle\""})
        EXPECT_EQ(Logs().Count(LogLevel::Warning, part), 1) << part;
    EXPECT_EQ(StartView::Instance(), &view);
}

// The daily button counts down to the month's end; passing midnight into a new month resets the
// month's daily levels.
TEST_F(StartViewTest, TheMonthCountdownRollsOverIntoTheNextMonth) {
    Driver().Clock().SetLocal(2024, 1, 31, 23, 59, 50, 0);
    Prefs::SetInt("ShipMainMonthId", 1);
    StartView* view = OpenStart(3, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt("Main/Bottom/DailyBtn/DailyTime"), "0m 10s");
    Driver().StepSeconds(5);
    EXPECT_NE(TextAt("Main/Bottom/DailyBtn/DailyTime"), "0m 10s");  // rewritten every second
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainMonthId(), 1);
    Driver().StepSeconds(6);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainMonthId(), 2);
    EXPECT_EQ(TextAt("Main/Bottom/DailyBtn/DailyTime"), "29d 0h");  // February 2024 has 29 days
    EXPECT_GT(view->DailyActLeftSecond(), 86400 * 28);
}

// The red point shows while some day of the month can be played for free.
TEST_F(StartViewTest, TheRedPointMarksAFreeDailyLevel) {
    StartView* view = OpenStart(3, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown("Main/Bottom/DailyBtn/RedPoint"));
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(3,
                                                  static_cast<int>(DailyDayLevelState::FreeTime));
    view->SetDailyLevelCollectImgInfo();
    EXPECT_TRUE(Shown("Main/Bottom/DailyBtn/RedPoint"));
}
}  // namespace
