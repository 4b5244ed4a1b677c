#include "screens/main/CollectMain.h"

#include "StartScreenFixture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "progress/PlayerInfoCtrl.h"

namespace {
class CollectMainTest : public StartScreenFixture {
protected:
    static constexpr const char* kCars = "Main/CollectMain/CurPage/CurBgMain/CurCars/Car";
    static bool Covered(int slot) { return Shown(kCars + std::to_string(slot) + "/Mask"); }
    static std::vector<bool> Covers() {
        std::vector<bool> out;
        for (int k = 0; k < 4; ++k) out.push_back(Covered(k));
        return out;
    }
    static CollectMain* Album() { return CollectMain::Instance(); }
};

// After a win the album opens on the won level's page with its picture covered, reveals it,
// frees the start button, and turns the page when the won level closed one.
TEST_F(CollectMainTest, TheWonPictureIsRevealedThenThePageTurnsWhenFull) {
    struct Case {
        int wonIndex;
        int firstPage;
        int slot;
        int pageAfter;
    };
    for (const Case& c : {Case{7, 4, 3, 8}, Case{5, 4, 1, 4}, Case{0, 0, 0, 0}}) {
        PlayerInfoCtrl::HasDoneOneLevel = true;
        ASSERT_NE(OpenStart(c.wonIndex + 1, 0), nullptr);
        ASSERT_NE(Album(), nullptr);
        EXPECT_EQ(Album()->CurStartIdx(), c.firstPage) << c.wonIndex;
        EXPECT_TRUE(Covered(c.slot)) << c.wonIndex;
        EXPECT_TRUE(Album()->RevealRunning());
        // The start button waits for the reveal.
        ASSERT_TRUE(Tap("Main/Bottom/LevelBtn1/LevelBtn"));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
        Driver().StepSeconds(0.8);
        EXPECT_TRUE(Shown(std::string(kCars) + std::to_string(c.slot) + "/unlock"));
        EXPECT_TRUE(Driver().StepUntil([] { return !PlayerInfoCtrl::HasDoneOneLevel; }, 5));
        EXPECT_FALSE(Shown(std::string(kCars) + std::to_string(c.slot) + "/unlock"));
        EXPECT_TRUE(Driver().StepUntil([] { return !Album()->PageMoving(); }, 3));
        EXPECT_EQ(Album()->CurStartIdx(), c.pageAfter) << c.wonIndex;
        if (c.pageAfter == c.firstPage) {
            EXPECT_FALSE(Covered(c.slot)) << c.wonIndex;
        }
    }
}

// Without a win the page of the next level shows, covers on the levels not yet won; the arrows
// turn the pages and stop at the page of the next level.
TEST_F(CollectMainTest, ArrowsTurnPagesUpToTheNextLevel) {
    ASSERT_NE(OpenStart(6, 0), nullptr);
    EXPECT_EQ(Album()->CurStartIdx(), 4);
    EXPECT_EQ(Covers(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(Shown("Main/CollectMain/LeftArrow"));
    EXPECT_FALSE(Shown("Main/CollectMain/RightArrow"));
    Album()->OnClickRightArrow();
    EXPECT_FALSE(Album()->PageMoving());
    ASSERT_TRUE(Tap("Main/CollectMain/LeftArrow"));
    EXPECT_TRUE(Album()->PageMoving());
    Album()->OnClickLeftArrow();  // ignored while a turn runs
    EXPECT_TRUE(Driver().StepUntil([] { return !Album()->PageMoving(); }, 3));
    EXPECT_EQ(Album()->CurStartIdx(), 0);
    EXPECT_EQ(Covers(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(Shown("Main/CollectMain/LeftArrow"));
    EXPECT_TRUE(Shown("Main/CollectMain/RightArrow"));
    Album()->OnClickLeftArrow();
    EXPECT_FALSE(Album()->PageMoving());
}

// A page past the shipped backgrounds falls back to the spare one; a level far past the album
// shows covers and does not fail.
TEST_F(CollectMainTest, AMissingBackgroundFallsBack) {
    ASSERT_NE(OpenStart(400, 0), nullptr);
    EXPECT_EQ(Album()->CurStartIdx(), 400);
    const Image* bg = At("Main/CollectMain/CurPage/CurBgMain/CurBgMain")->GetComponent<Image>();
    EXPECT_EQ(bg->GetSprite(), Resources::LoadSprite("CollectImage/Bg9"));
    EXPECT_EQ(Covers(), (std::vector<bool>{true, true, true, true}));
}
}  // namespace
