#include "screens/main/CollectionActView.h"

#include "StartScreenFixture.h"
#include "config/ConfigCtrl.h"
#include "platform/loop/Engine.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/DialogOpenManager.h"
#include "shell/UIImageSpriteSet.h"

#include <gmock/gmock.h>

namespace {
class CollectionActViewTest : public StartScreenFixture {
protected:
    static GameObject* View(const std::string& part) {
        return GameObject::Find("Canvas/CollectionActView/" + part);
    }
    static std::string ViewText(const std::string& part) {
        return ViewParts::ShownText(View(part));
    }
};

// The activity button opens the screen: the stage's bar, every stage with a tick for those
// done, and the week's countdown; close shuts it.
TEST_F(CollectionActViewTest, ListsTheStagesAndCountsDownTheWeek) {
    Prefs::SetString("CollectActInfo", "2-3");
    ASSERT_NE(OpenStart(8, 0), nullptr);
    ASSERT_TRUE(Tap("Main/TopInfo/ProgBg"));
    Driver().StepFrames(2);
    ASSERT_NE(CollectionActView::Instance(), nullptr);
    EXPECT_EQ(ViewText("Bg/ProgBg/ProgText"), "3/8");
    const int stages = ConfigCtrl::GetCollectionActStageCount();
    ASSERT_GT(stages, 2);
    GameObject* content = View("Bg/Grid/ViewPort/Content");
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < stages; ++i) {
        GameObject* row = content->FindChild("Item" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(ViewParts::ShownText(row->FindChild("LevelBg/LevelText")), std::to_string(i + 1));
        EXPECT_EQ(row->FindChild("GetSign")->GetComponent<UIImageSpriteSet>()->SpriteName(),
                  i < 2 ? "gou" : "lock");
    }
    EXPECT_EQ(ViewParts::ShownText(content->FindChild("Item0/ItemBg/ItemCount")), "x100");
    EXPECT_FALSE(ViewText("Bg/ActTimeBg/ActTime").empty());
    ASSERT_TRUE(TapUi(Driver(), "Canvas/CollectionActView/Bg/CloseBtn"));
    Driver().StepFrames(1);
    EXPECT_EQ(CollectionActView::Instance(), nullptr);
    EXPECT_EQ(View("Bg"), nullptr);
}

// In the last hour of the activity's week the countdown shows minutes and seconds.
TEST_F(CollectionActViewTest, TheLastHourCountsInMinutesAndSeconds) {
    // Saturday 23:30 in a zone two hours east: the week began last Sunday 00:00 there.
    Driver().Clock().SetLocal(2024, 1, 6, 23, 30, 0, 7200);
    const int64_t now = Engine::Current().GetClock().UtcNowMillis() / 1000;
    PlayerInfoCtrl::SaveCollectActStartTime(now - 604800 + 1800);
    EXPECT_EQ(CollectionActView::SecondsLeftInWeek(), 1800);
    PlayerInfoCtrl::SaveCollectActStartTime(now - 3 * 604800 + 60);  // weeks missed
    EXPECT_EQ(CollectionActView::SecondsLeftInWeek(), 60);
    ASSERT_NE(OpenStart(8, 0), nullptr);  // stores this week's start
    EXPECT_EQ(PlayerInfoCtrl::GetLatestCollectActStartTime(), now - 604800 + 1800);
    CollectionActView::OpenView();
    Driver().StepFrames(2);
    EXPECT_THAT(ViewText("Bg/ActTimeBg/ActTime"), testing::AnyOf("29m 59s", "30m 0s"));
}

// The back key closes the screen, and a second open while it is shown makes no second one.
TEST_F(CollectionActViewTest, TheBackKeyClosesIt) {
    ASSERT_NE(OpenStart(8, 0), nullptr);
    CollectionActView::OpenView();
    CollectionActView* view = CollectionActView::Instance();
    ASSERT_NE(view, nullptr);
    CollectionActView::OpenView();
    EXPECT_EQ(CollectionActView::Instance(), view);
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponentsInChildren<CollectionActView>().size(), 1u);
    EXPECT_TRUE(view->OnBack());
    Driver().StepFrames(1);
    EXPECT_EQ(CollectionActView::Instance(), nullptr);
    EXPECT_EQ(View("Bg"), nullptr);
}

// "Go" starts the next level, but not while the won level's picture is being revealed.
TEST_F(CollectionActViewTest, GoStartsTheNextLevelOnceTheRevealEnded) {
    ASSERT_NE(OpenStart(8, 0), nullptr);
    CollectionActView::OpenView();
    Driver().StepFrames(1);
    PlayerInfoCtrl::HasDoneOneLevel = true;
    ASSERT_TRUE(TapUi(Driver(), "Canvas/CollectionActView/Bg/GoBtn"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    PlayerInfoCtrl::HasDoneOneLevel = false;
    ASSERT_TRUE(TapUi(Driver(), "Canvas/CollectionActView/Bg/GoBtn"));
    Driver().StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

// The start screen queues the activity once per run; closing the screen runs the queue, which
// opens it again only from level index 5 on.
TEST_F(CollectionActViewTest, TheStartScreenQueuesTheActivityOncePerRun) {
    GameObject* carrier = GameObject::Create("dialogOpenManager");
    GameObject::DontDestroyOnLoad(carrier);
    carrier->AddComponent<DialogOpenManager>();
    ASSERT_NE(OpenStart(8, 0), nullptr);
    EXPECT_TRUE(StartView::InterGameCollectionActOpened());
    EXPECT_EQ(DialogOpenManager::instance()->QueuedCount(), 1);
    ASSERT_NE(OpenStart(9, 0), nullptr);
    EXPECT_EQ(DialogOpenManager::instance()->QueuedCount(), 1);
    CollectionActView::OpenView();
    Driver().StepFrames(1);
    CollectionActView::CloseView();
    Driver().StepFrames(1);
    EXPECT_EQ(DialogOpenManager::instance()->QueuedCount(), 0);
    EXPECT_NE(CollectionActView::Instance(), nullptr);  // the queued opener opened it again
}
}  // namespace
