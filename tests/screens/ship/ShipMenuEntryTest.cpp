#include "screens/ship/ShipMenuEntry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/ShipCollectEntry.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/support/ShipMenuResources.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
class ShipMenuEntryTest : private ShipMenuResources, public EngineFixture {
protected:
    ShipMenuEntryTest() : EngineFixture(Options()) {}
    void SetUp() override {
        Driver().Clock().SetLocal(2026, 3, 9, 12, 0, 0, 0);
        PlayerInfoCtrl::SaveLevel(3);  // a new player would be sent straight into level 1
    }
};

// In the start scene the daily button's seam opens the ship menu; outside it, nothing does.
TEST_F(ShipMenuEntryTest, StartSceneInstallsTheDailyButtonsMenu) {
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrames(3);
    ASSERT_TRUE(ShipModeEntry::IsInstalled());
    EXPECT_EQ(ShipStartView::Instance(), nullptr) << "no ship level was played";
    ShipModeEntry::Get().OpenShipStart();
    Driver().StepFrame();
    ASSERT_NE(ShipStartView::Instance(), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/ShipStartView"), nullptr);

    ASSERT_TRUE(Driver().LoadScene("ShipGame"));
    Driver().StepFrame();
    EXPECT_FALSE(ShipModeEntry::IsInstalled());
    EXPECT_EQ(ShipStartView::Instance(), nullptr);
}

// Back from a won level the crystal screen opens over the menu; the island button opens the
// album; the ship scene has neither.
TEST_F(ShipMenuEntryTest, StartSceneInstallsTheIslandScreens) {
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ShipCollectData::AddCollect(5);
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrames(3);
    ASSERT_TRUE(ShipCollectEntry::IsInstalled());
    ASSERT_NE(ShipStartView::Instance(), nullptr);
    ASSERT_NE(ShipCollectGet::Instance(), nullptr);
    EXPECT_TRUE(PlayerInfoCtrl::ShipHasDoneOneLevel) << "the crystals are still to be poured";
    ShipCollectGet::CloseView();
    PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    Driver().StepFrame();
    ASSERT_TRUE(
        TapUi(Driver(), "Canvas/ShipStartView/Common/TopInfo/SkinShowBg/LeftBtns/IslandProg"));
    EXPECT_NE(ShipCollectView::Instance(), nullptr);

    ASSERT_TRUE(Driver().LoadScene("ShipGame"));
    Driver().StepFrame();
    EXPECT_FALSE(ShipCollectEntry::IsInstalled());
}

struct ReturnCase {
    const char* name;
    bool wonShipLevel, needOpenDaily, opens;
};

// Entering the start scene after a ship level (or when asked) brings the ship menu back.
TEST_F(ShipMenuEntryTest, ReturnFromAShipLevelOpensTheMenu) {
    const ReturnCase cases[] = {
        {"won a ship level", true, false, true},
        {"asked to return", false, true, true},
        {"plain start", false, false, false},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoCtrl::ShipHasDoneOneLevel = c.wonShipLevel;
        PlayerInfoCtrl::NeedOpenDaily = c.needOpenDaily;
        ASSERT_TRUE(Driver().LoadScene("Start"));
        Driver().StepFrames(3);
        EXPECT_EQ(ShipStartView::Instance() != nullptr, c.opens);
        EXPECT_FALSE(PlayerInfoCtrl::NeedOpenDaily);
        // No crystals to pour: the crystal screen ends the "just won" state at once, so Start
        // plays again.
        EXPECT_FALSE(PlayerInfoCtrl::ShipHasDoneOneLevel);
    }
}
}  // namespace
