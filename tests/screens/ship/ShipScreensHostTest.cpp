/*
 * Opens the ship mode's screens over a running "ShipGame" scene and checks when they are served,
 * how they close and when the banner shows. Each test first writes its levels with WriteLevels and
 * then enters one with PlayLevel, which counts levels from 0. Open views are followed through
 * their static Instance() pointers, null once the view is gone. The tests step a frame before they
 * check a close, a scene change or the banner.
 */
#include "screens/ship/ShipScreensHost.h"

#include "bridge/AdsPlayManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipFailView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipGameSceneView.h"
#include "screens/ship/ShipReturnConfirmView.h"
#include "screens/ship/ShipTipsView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "shell/BackKey.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of three 2s and one ship entry. No test here plays a move, so the level only has to
// load.
ShipTestLevel Simple() {
    ShipTestLevel level;
    level.rows = {"2 2 2"};
    level.ships = {{2, 3}};
    return level;
}

class ShipScreensHostTest : public ShipScreensFixture {};

// The "ShipGame" scene serves the level's screens while it lives; the start scene does not.
TEST_F(ShipScreensHostTest, ServesWhileTheSceneLives) {
    WriteLevels({Simple()});
    PlayLevel(0);
    EXPECT_TRUE(ShipScreens::IsInstalled());
    ShipScreens::Get().OpenFailView(1);
    EXPECT_NE(ShipFailView::Instance(), nullptr);
    ShipScreens::Get().OpenFinishView();
    EXPECT_NE(ShipFinishView::Instance(), nullptr);
    // The finish view is still open at this point, so the null Instance() below shows that it goes
    // with the scene, without a close call.
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrame();
    EXPECT_FALSE(ShipScreens::IsInstalled());
    EXPECT_EQ(ShipFinishView::Instance(), nullptr);
}

// Every dialog of the ship mode closes on the back key.
TEST_F(ShipScreensHostTest, EveryDialogClosesOnBack) {
    WriteLevels({Simple()});
    PlayLevel(0);
    struct Case {
        const char* name;
        std::function<IBackHandler*()> open;
        std::function<bool()> isOpen;
        double wait;  // the tip may be closed only after its first second
    };
    const Case cases[] = {
        {"tips", [] { return ShipTipsView::OpenView(1); },
         [] { return ShipTipsView::Instance() != nullptr; }, 1.1},
        {"return", [] { return ShipReturnConfirmView::OpenView(); },
         [] { return ShipReturnConfirmView::Instance() != nullptr; }, 0},
        {"new role", [] { return ShipUnlockRoleTypeView::OpenView(2); },
         [] { return ShipUnlockRoleTypeView::Instance() != nullptr; }, 0},
        {"new picture", [] { return ShipCollectNewView::OpenView(0); },
         [] { return ShipCollectNewView::Instance() != nullptr; }, 0},
        {"album", [] { return ShipCollectView::OpenView(); },
         [] { return ShipCollectView::Instance() != nullptr; }, 0},
    };
    for (const Case& c : cases) {
        IBackHandler* dialog = c.open();
        ASSERT_NE(dialog, nullptr) << c.name;
        Driver().StepSeconds(c.wait);
        EXPECT_TRUE(dialog->OnBack()) << c.name;
        Driver().StepFrame();
        EXPECT_FALSE(c.isOpen()) << c.name;
    }
    // Closing the five dialogs by back has not left the level.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
}

// From the sixth ship level on, the banner shows as the ship game starts; earlier ones keep it
// hidden.
TEST_F(ShipScreensHostTest, BannerShowsFromTheSixthShipLevel) {
    // Seven levels, so that index 6 exists. Index 4 is the fifth level and keeps the banner
    // hidden; index 5 is the sixth and the first to show it.
    WriteLevels(std::vector<ShipTestLevel>(7, Simple()));
    struct Case {
        int level;
        bool shown;
    };
    const Case cases[] = {{0, false}, {4, false}, {5, true}, {6, true}};
    for (const Case& c : cases) {
        // The banner state is shared by the whole run: without this reset, index 6 could pass on
        // the banner that index 5 left showing.
        Zintra::AdsPlayManager::HideBanner();
        PlayLevel(c.level);
        Driver().StepFrame();
        EXPECT_EQ(Zintra::AdsPlayManager::BannerShown(), c.shown) << "ship level " << c.level;
    }
}

}  // namespace
