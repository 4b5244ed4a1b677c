/*
 * Checks how the ship menu reaches the island screens through a replaceable entry point. One test
 * installs a recorder, opens the menu after a won level and taps the island button; the other
 * calls the entry with no recorder installed and checks the fallback. Both turn on the
 * ShipHasDoneOneLevel flag first, as it marks a level just won.
 */
#include "screens/ship/ShipCollectEntry.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/support/ShipMenuResources.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {
// Only records calls and leaves ShipHasDoneOneLevel alone, so a flag cleared during the menu test
// would have been cleared by the menu itself.
struct RecordingIslands : IShipCollectEntry {
    std::vector<std::string> calls;
    void OpenCollection() override { calls.push_back("album"); }
    void OpenCollectGet() override { calls.push_back("crystals"); }
};

// Base order matters: ShipMenuResources is constructed before EngineFixture and destroyed after
// it, so it is there for the engine's whole life.
class ShipCollectEntryTest : private ShipMenuResources, public EngineFixture {
protected:
    ShipCollectEntryTest() : EngineFixture(Options()) {}
    void SetUp() override { GameObject::Create("Canvas")->AddComponent<Canvas>(); }
};

// The menu hands the island button and a just-won level to the installed island screens.
TEST_F(ShipCollectEntryTest, MenuReachesTheInstalledIslandScreens) {
    RecordingIslands islands;
    // Declared after islands so that it is destroyed first and never outlives the object it points
    // to.
    ShipCollectEntry::Installation installed(&islands);
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ShipStartView::OpenView();
    Driver().StepSeconds(0.3);
    EXPECT_EQ(islands.calls, std::vector<std::string>{"crystals"});
    EXPECT_TRUE(PlayerInfoCtrl::ShipHasDoneOneLevel) << "the crystal screen ends that state";
    ASSERT_TRUE(
        TapUi(Driver(), "Canvas/ShipStartView/Common/TopInfo/SkinShowBg/LeftBtns/IslandProg"));
    // The list accumulates, so this also shows that the tap did not ask for the crystal screen a
    // second time.
    EXPECT_EQ(islands.calls, (std::vector<std::string>{"crystals", "album"}));
}

// Without island screens, a just-won level does not leave the start button dead.
TEST_F(ShipCollectEntryTest, FallbackEndsTheJustWonState) {
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    ShipCollectEntry::Get().OpenCollectGet();
    EXPECT_FALSE(PlayerInfoCtrl::ShipHasDoneOneLevel);
    // The fallback has no album to show; the call just has to return without logging an error.
    ShipCollectEntry::Get().OpenCollection();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
}  // namespace
