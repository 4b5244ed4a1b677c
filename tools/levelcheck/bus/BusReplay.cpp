#include "BusReplay.h"

#include "BusModel.h"
#include "BusReplayRoot.h"
#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/GameScreens.h"
#include "bus/PassengerEx.h"
#include "bus/TunnelEx.h"
#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"

#include <algorithm>
#include <optional>

namespace {

// The screens around the board are not needed to play; only the ends are noted.
class QuietScreens : public IGameScreens {
public:
    void OpenGameSceneView() override {}
    void FlushIconProg() override {}
    void SetItemCount() override {}
    void ShowVipItemBtnAnim(const std::string&) override {}
    void HideDirBoardTip() override {}
    // Counted because the replay treats an opened end screen as a result, alongside the game's own
    // pending flags.
    void OpenFinishView() override { ++finished; }
    void OpenFailView() override { ++failed; }
    void FloatingText(const std::string&) override {}
    int finished = 0, failed = 0;
};

// The limit for each wait on a settled board, so a level that never comes to rest cannot hold up
// the replay for good.
constexpr double kWaitLimit = 40;

BusEx* Named(GameLogic& logic, const std::string& name) {
    for (const Handle<BusEx>& h : logic.Buses()) {
        // A bus being destroyed can still be listed, so it is skipped and its name counts as
        // absent.
        if (h && !h->gameObject().IsDestroying() && h->gameObject().Name() == name) return h.Get();
    }
    return nullptr;
}

// Nothing is on its way: the model's "settled".
bool Settled(GameLogic& logic) {
    for (const Handle<BusEx>& h : logic.Buses()) {
        const BusEx* b = h.Get();
        if (!b || b->gameObject().IsDestroying()) continue;
        if (b->move || b->retreat || b->moveToWait || b->bornMove) return false;
        // A bus with a slot holds things up until it has arrived, its Capability is above zero and
        // that figure agrees with OnboardCount. Zero is tested separately because such a bus has
        // yet to leave, even when both figures are equal.
        if (b->waitPosIndex >= 0 &&
            (!b->arriveWait || b->Capability() == 0 || b->Capability() != b->OnboardCount()))
            return false;
    }
    for (const Handle<TunnelEx>& t : logic.Board().Tunnels()) {
        if (t && t->Releasing()) return false;
    }
    // Only the head of the queue is looked at. An empty queue or a null head counts as at rest.
    const auto& queue = logic.Queue();
    return queue.empty() || !queue.front() || !queue.front()->move;
}

// Where to touch the bus: its middle, or nearer one end when another piece hides the middle.
// A riding slider bus is not touched in its last moments on the track: it jumps back to the
// start before the touch is read.
std::optional<glm::vec2> TapPoint(GameLogic& logic, BusEx& bus) {
    if (bus.sliderMove && bus.sliderMoveCounting > bus.sliderMoveTime - 0.25f) return std::nullopt;
    const glm::vec3 forward = bus.transform().Rotation() * glm::vec3(0, 0, 1);
    // The offsets run along the bus's own forward axis, middle first, then alternating ends and
    // moving outwards.
    for (float along : {0.0f, 0.6f, -0.6f, 1.0f, -1.0f}) {
        const glm::vec3 at = bus.transform().Position() + forward * along + glm::vec3(0, 0.5f, 0);
        const glm::vec2 point = BusServices::WorldToScreenPoint(*logic.MainCamera(), at);
        // A point is accepted only when the ray meets this very bus first, so a piece in front of
        // it rules the point out and the next offset is tried.
        BusServices::RayHit hit;
        if (BusServices::ScreenRaycast(*logic.MainCamera(), point, hit) &&
            hit.object == &bus.gameObject())
            return point;
    }
    return std::nullopt;
}

std::string Picture(GameLogic& logic) {
    std::vector<std::string> board, pier;
    for (const Handle<BusEx>& h : logic.Buses()) {
        BusEx* b = h.Get();
        if (!b || b->gameObject().IsDestroying()) continue;
        // A negative slot index means the bus is still on the board.
        if (b->waitPosIndex < 0) {
            board.push_back(b->gameObject().Name());
        } else {
            pier.push_back(PierBusWords(b->gameObject().Name(), b->Capability()));
        }
    }
    return BoardWords(board, pier, static_cast<int>(logic.Queue().size()));
}

}  // namespace

BusReplayReport ReplayBusLevel(const std::string& levelFile, const std::vector<std::string>& taps,
                               bool openSlots) {
    // The outcome starts as Failed, so an early exit only has to fill in the reason.
    BusReplayReport report;
    BusReplayRoot root(levelFile);
    if (!root.Ok()) {
        report.reason = "no temporary resources folder could be made";
        return report;
    }
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    // Clears what an earlier replay in this process left behind, before the new engine is built.
    StaticState::ResetAll();
    QuietScreens screens;
    {
        GameScreens::Installation installed(&screens);
        HeadlessDriver::Options options;
        options.resourcesRoot = root.Path();
        HeadlessDriver driver(options);
        // Must be stored before the scene loads. The folder's index has an entry at this position,
        // and it names the checked level.
        PlayerInfoCtrl::SaveLevel(BusReplayRoot::kLevelIndex);
        GameLogic* logic = nullptr;
        if (driver.LoadScene("Game")) logic = GameLogic::Instance();
        if (!logic || !logic->MainCamera()) {
            report.reason = "the \"Game\" scene did not start";
        } else {
            logic->SetUseRandomColor(false);
            if (openSlots) {
                // One call per slot, so both extra slots are open before the first tap.
                logic->UnlockOneWaitPos();
                logic->UnlockOneWaitPos();
            }
            driver.StepFrame();
            driver.StepUntil(
                [&] {
                    const auto& q = logic->Queue();
                    return Time::Now() > 0.2 && (q.empty() || !q.front()->move);
                },
                10);
            // Looks at the pending flags as well as the screens, so a decided game stops the taps
            // even if no end screen has opened yet.
            auto ended = [&] {
                return logic->WinPending() || logic->FailPending() || screens.finished > 0 ||
                       screens.failed > 0;
            };
            for (const std::string& name : taps) {
                if (ended()) break;
                // The bus may not exist yet, for instance while it is still inside a tunnel, so
                // the wait needs both a quiet board and the name. Reaching the limit is no error
                // by itself; the lookup below decides.
                driver.StepUntil(
                    [&] { return ended() || (Settled(*logic) && Named(*logic, name)); },
                    kWaitLimit);
                if (ended()) break;
                BusEx* bus = Named(*logic, name);
                if (!bus) {
                    report.missing = name;
                    break;
                }
                // Frames are stepped below, and the bus may be destroyed meanwhile. The handle
                // then tests false, where the raw pointer would dangle.
                Handle<BusEx> target = bus;
                // A cage may still be opening; a slider bus may be passing behind another.
                driver.StepUntil([&] { return !target || !target->isCageLock; }, 5);
                driver.StepUntil([&] { return !target || TapPoint(*logic, *target); }, 5);
                // Worked out afresh because the wait may have ended by its limit or because the
                // bus has gone.
                const std::optional<glm::vec2> point =
                    target ? TapPoint(*logic, *target) : std::nullopt;
                if (!point) {
                    // Nowhere on the screen would a touch reach it.
                    report.missing = name;
                    // Leaves only the tap loop. The board is still allowed to settle, so a report
                    // can carry both a missing name and an outcome.
                    break;
                }
                driver.Tap(*point);
                ++report.tapsMade;
            }
            // Passengers already on their way still board after a loss.
            driver.StepUntil([&] { return Settled(*logic); }, kWaitLimit);
            // The loss check runs as the last bus arrives; the win once the last has gone.
            driver.StepUntil(ended, 3);
            report.picture = Picture(*logic);
            // A win is tested first and takes precedence if signs of both are present.
            if (logic->WinPending() || screens.finished > 0) {
                report.outcome = BusReplayReport::Outcome::Won;
            } else if (logic->FailPending() || screens.failed > 0) {
                report.outcome = BusReplayReport::Outcome::Lost;
                report.reason = "the slots are blocked";
            } else {
                // Neither end was reached: the taps ran out, or one of them could not be made.
                report.outcome = BusReplayReport::Outcome::Playing;
            }
        }
    }
    // Comes after the block, when the driver and the screens are already destroyed.
    Prefs::Close();
    StaticState::ResetAll();
    return report;
}
