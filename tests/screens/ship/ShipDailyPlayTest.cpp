// Play-test of a ship day through the real scenes on the shipped calendar and levels, with an
// injected clock: the start screen's daily button, today's level won with the level checker's
// taps, the win screen's multiplier paid, the ship menu again, the crystals poured into the
// island until a picture completes; then a day lost, its reason shown, and try again playing
// the very same level to a win.
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipFailView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipStartView.h"
#include "screens/ship/ShipUnlockRoleTypeView.h"
#include "screens/ship/support/ShipScreensFixture.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipModel.h"
#include "ship/ShipSolver.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
using Cells = std::vector<std::pair<int, int>>;
constexpr const char* kMenu = "Canvas/ShipStartView/Common/";

class ShipDailyPlayTest : public ShipScreensFixture {
protected:
    ShipDailyPlayTest() : ShipScreensFixture(ShippedLevels{}) {}
    void SetUp() override {
        Driver().Clock().SetLocal(2026, 7, 21, 18, 30, 0, -14400);
        PlayerInfoCtrl::SaveLevel(6);
    }
    // The ship menu's start button: the selected day's level is on the board.
    void StartSelectedDay() {
        ASSERT_NE(ShipStartView::Instance(), nullptr);
        ASSERT_TRUE(TapUi(Driver(), std::string(kMenu) + "Bottom/StartBtn"));
        Driver().StepFrames(3);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "ShipGame");
        ASSERT_NE(ShipGameLogic::gameLogic, nullptr);
        ASSERT_TRUE(ConfigCtrl::shipLevelCfg.has_value());
        if (ShipUnlockRoleTypeView::Instance())
            ShipUnlockRoleTypeView::Instance()->OnClickContinue();
        Driver().StepFrames(2);
    }
    // The winning taps the level checker's search finds for the level on the board.
    Cells WinningTaps() {
        const ShipBoardLayout layout = ShipBoardLayout::From(*ConfigCtrl::shipLevelCfg);
        ShipSolver solver(layout);
        const ShipSolution s = solver.Solve(false);
        EXPECT_TRUE(s.decided && s.winnable) << s.why;
        Cells taps;
        for (int c : s.taps) taps.emplace_back(c % layout.width, c / layout.width);
        return taps;
    }
    // Taps on the model that lose the level: every tap sends someone the pier ship does not
    // take while there is such a passenger; the outcome is the model's.
    std::pair<Cells, std::string> LosingTaps() {
        const ShipBoardLayout layout = ShipBoardLayout::From(*ConfigCtrl::shipLevelCfg);
        ShipModel model(&layout);
        Cells taps;
        while (model.GetOutcome() == ShipModel::Outcome::Playing) {
            const std::vector<int> cells = model.TappableCells();
            if (cells.empty()) break;
            int pick = cells.front();
            for (int c : cells)
                if (!model.WouldBoard(c)) {
                    pick = c;
                    break;
                }
            taps.emplace_back(pick % layout.width, pick / layout.width);
            model.TapCell(pick % layout.width, pick / layout.width);
        }
        EXPECT_EQ(model.GetOutcome(), ShipModel::Outcome::Lost) << model.Picture();
        return {taps, model.LossReason()};
    }
    void Play(const Cells& taps) {
        for (auto [x, y] : taps) ASSERT_TRUE(TapRole(x, y)) << x << ":" << y;
    }
    std::set<std::pair<int, int>> StandingCells() {
        std::set<std::pair<int, int>> out;
        const ShipLevelCfg& cfg = *ConfigCtrl::shipLevelCfg;
        for (int y = 0; y < cfg.gridY; ++y)
            for (int x = 0; x < cfg.gridX; ++x)
                if (RoleAt(x, y)) out.insert({x, y});
        return out;
    }
};

// A whole ship day from the daily button to a new island picture, then a lost day replayed.
TEST_F(ShipDailyPlayTest, TodayWonPaidPouredIntoAPictureThenALossReplaysTheSameLevel) {
    ASSERT_TRUE(Driver().LoadScene("Start"));
    Driver().StepFrames(2);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/StartView/Main/Bottom/DailyBtn"));
    Driver().StepSeconds(0.3);
    ASSERT_NE(ShipStartView::Instance(), nullptr);
    EXPECT_EQ(ShipStartView::Instance()->SelectedDay().DayNum, 21);
    ASSERT_NO_FATAL_FAILURE(StartSelectedDay());
    const int todaysLevel = PlayerInfoCtrl::GetShipSavedLevel();
    const auto record = ConfigCtrl::GetShipLevelData(todaysLevel);
    ASSERT_TRUE(record.has_value());
    ASSERT_GT(record->crystal, 0);
    // The island's first picture lacks exactly the crystals this level brings.
    ShipCollectData::CheckCollectInfo();
    const auto picture = ShipCollectData::GetCollectIndexData(0);
    ASSERT_TRUE(picture.has_value());
    ASSERT_GE(picture->Condition, record->crystal);
    PlayerInfoCtrl::SetShipCollectIndex("0-" +
                                        std::to_string(picture->Condition - record->crystal));
    ShipCollectData::CheckCollectInfo();

    ASSERT_NO_FATAL_FAILURE(Play(WinningTaps()));
    ASSERT_TRUE(Driver().StepUntil([] { return ShipFinishView::Instance() != nullptr; }, 10));
    Driver().StepFrames(2);
    EXPECT_EQ(ShipCollectData::collectedCount, record->crystal);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(21),
              static_cast<int>(DailyDayLevelState::HasDone));
    ShipFinishView& finish = *ShipFinishView::Instance();
    Driver().StepSeconds(0.9);
    ASSERT_TRUE(finish.ArrowMoving());
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFinishView/ContinueAnim/Continue"));
    EXPECT_FALSE(finish.ArrowMoving());
    const float x = Ui("Canvas/ShipFinishView/RateBg/Arrow")
                        ->GetComponent<RectTransform>()
                        ->AnchoredPosition()
                        .x;
    EXPECT_EQ(finish.RewardRate(), ShipFinishView::Zone(x, {}).rewardRate) << x;
    EXPECT_GT(finish.RewardRate(), 1);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(),
              ShipFinishView::Pay(record->coin, finish.RewardRate()));

    // Back in the start scene the ship menu is open again and the crystal screen over it.
    ASSERT_TRUE(Driver().StepUntil([] { return SceneManager::ActiveSceneName() == "Start"; }, 5));
    Driver().StepSeconds(0.3);
    ASSERT_NE(ShipStartView::Instance(), nullptr);
    EXPECT_EQ(ShipStartView::Instance()->HasDoneCount(), 1);
    ASSERT_NE(ShipCollectGet::Instance(), nullptr)
        << PlayerInfoCtrl::ShipHasDoneOneLevel << " " << ShipCollectData::collectedCount;
    const glm::vec2 ship =
        UiCentre(*Ui("Canvas/ShipCollectGet/Content/Ship/ScaleRate/Offset/CarImg"));
    Driver().TouchBegin(ship);
    ASSERT_TRUE(Driver().StepUntil([] { return ShipCollectNewView::Instance() != nullptr; }, 15));
    Driver().TouchEnd(ship);
    EXPECT_EQ(ShipCollectNewView::imgIndex, 0);
    int have = -1;
    EXPECT_EQ(PlayerInfoCtrl::GetShipCollectIndex(have), 1);
    EXPECT_EQ(have, 0);
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipCollectNewView/OpenAnim/Close"));
    ASSERT_TRUE(Driver().StepUntil([] { return ShipCollectGet::Instance() == nullptr; }, 5));
    EXPECT_FALSE(PlayerInfoCtrl::ShipHasDoneOneLevel);

    // The latest missed day is next; lost, it tells why, and try again is the same level.
    ASSERT_NE(ShipStartView::Instance(), nullptr);
    EXPECT_EQ(ShipStartView::Instance()->SelectedDay().DayNum, 20);
    ASSERT_NO_FATAL_FAILURE(StartSelectedDay());
    const int missedLevel = PlayerInfoCtrl::GetShipSavedLevel();
    const auto standing = StandingCells();
    const auto [losing, reason] = LosingTaps();
    ASSERT_NO_FATAL_FAILURE(Play(losing));
    ASSERT_TRUE(Driver().StepUntil([] { return ShipFailView::Instance() != nullptr; }, 10));
    const int why = reason == "a bomb went off" ? 1 : 0;
    EXPECT_EQ(ShipFailView::failResultIdx, why) << reason;
    EXPECT_EQ(UiText("Canvas/ShipFailView/OpenAnim/bg/FailTip"),
              ConfigCtrl::GetStringByKey(ShipFailView::failTipKey[why]));
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipFailView/OpenAnim/bg/TryAgain"));
    Driver().StepFrames(3);
    EXPECT_EQ(ShipFailView::Instance(), nullptr);
    EXPECT_EQ(PlayerInfoCtrl::GetShipSavedLevel(), missedLevel);
    EXPECT_EQ(StandingCells(), standing);
    ASSERT_NO_FATAL_FAILURE(Play(WinningTaps()));
    ASSERT_TRUE(Driver().StepUntil([] { return ShipFinishView::Instance() != nullptr; }, 10));
    Driver().StepFrames(2);
    EXPECT_EQ(PlayerInfoCtrl::GetShipMainDailyLevelDayState(20),
              static_cast<int>(DailyDayLevelState::HasDone));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

}  // namespace
