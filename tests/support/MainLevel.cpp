/*
 * Prepares the resources shared by the main-board tests and brings a level to the point where its
 * front passenger stands still.
 */
#include "support/MainLevel.h"

#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/ResourcesRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

const std::string& MainLevelsResourcesRoot() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::unique_ptr<ResourcesRoot> root = ResourcesRoot::WithMainLevels(
        std::filesystem::path(BUSPIER_TEST_FIXTURES) / "bus" / "Config");
    return root->Path();
}

GameLogic* StartMainLevel(HeadlessDriver& driver, int levelIndex, bool randomColors) {
    PlayerInfoCtrl::SaveLevel(levelIndex);
    // ASSERT needs a void function, so this uses EXPECT and returns null by hand.
    EXPECT_TRUE(driver.LoadScene("Game"));
    GameLogic* logic = GameLogic::Instance();
    EXPECT_NE(logic, nullptr);
    if (!logic) return nullptr;
    logic->SetUseRandomColor(randomColors);
    // The first frame builds the board; the queue walks in after 0.1 s.
    driver.StepFrame();
    driver.StepUntil(
        [&] {
            const auto& queue = logic->Queue();
            // Before the walk begins the front passenger may also look at rest, hence the time
            // check.
            return !queue.empty() && !queue.front()->move && queue.front()->animState == 0 &&
                   Time::Now() > 0.2;
        },
        10);
    return logic;
}
