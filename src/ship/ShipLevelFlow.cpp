/*
 * Decides when a level is lost and plays out a win. CheckFail looks at the wait line first and,
 * while it has room, falls through to CheckLogicFail, which asks whether the passengers on the
 * board are stuck. Win is a routine that starts the music fade, and Update must run each frame to
 * carry it on. Reset clears the flags before a rebuild.
 */
#include "ship/ShipLevelFlow.h"

#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "ship/ShipBoard.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipPier.h"
#include "ship/ShipRoleInstance.h"
#include "ship/ShipRules.h"
#include "ship/ShipScreens.h"

#include <vector>

ShipLevelFlow::ShipLevelFlow(ShipBoard& board, ShipPier& pier) : board(board), pier(pier) {}

void ShipLevelFlow::SetWinEffect(GameObject* effect) {
    winEffect = effect;
}

void ShipLevelFlow::CheckFail() {
    if (!pier.WaitFull()) {
        CheckLogicFail();
        return;
    }
    // A full line is not yet a loss when the current ship's last seat was promised first: the next
    // ship may still take someone waiting. The true argument only asks, without boarding anyone.
    if (pier.LastSeatPromisedFirst()) {
        ShipEx* next = pier.NextShip();
        if (!next) return;
        if (pier.CheckWaitPassenger(next, true)) return;
    }
    // A full line can be checked many times; failOpen lets this branch report the loss once until
    // it is reset.
    if (!failOpen) {
        failOpen = true;
        GameFail(0);
    }
}

void ShipLevelFlow::CheckLogicFail() {
    if (won) return;
    const auto& all = board.Passengers();
    // The passenger list includes those waiting, so equal sizes mean nobody is left on the board
    // to be stuck.
    if (all.size() <= pier.WaitingCount()) return;
    std::vector<ShipRoleInstance*> onBoard;
    for (const auto& h : all) {
        if (h && !pier.IsWaiting(h.Get())) onBoard.push_back(h.Get());
    }
    // The check works with indexes into onBoard, so verdict.rescued is valid only for this list,
    // not for board.Passengers().
    const ShipRules::StuckVerdict verdict = ShipRules::StuckCheck(onBoard.size(), [&](size_t i) {
        ShipRules::CanGo s;
        s.able = onBoard[i]->GetCanGo(s.kind);
        return s;
    });
    if (verdict.kind == ShipRules::StuckVerdict::Kind::Rescue) {
        onBoard[verdict.rescued]->ResetBoxOrIce();
    } else if (verdict.kind == ShipRules::StuckVerdict::Kind::Lose) {
        GameFail(0);
    }
}

void ShipLevelFlow::GameFail(int result) {
    ShipFeedback::ReportFailedGame();
    ShipScreens::Get().OpenFailView(result);
}

Routine ShipLevelFlow::Win() {
    // Set before the wait, so a stuck check during the win effect can't open the loss screen.
    won = true;
    if (GameObject* win = winEffect.Get()) win->SetActive(true);
    ShipFeedback::PlayClip(AudioType::Win);
    tempVolum = ShipFeedback::BgmVolume();
    smoothBgmVolum = true;
    co_await WaitSeconds(PublicConst::FinishEffWait);
    if (GameObject* win = winEffect.Get()) win->SetActive(false);
    ShipScreens::Get().OpenFinishView();
}

void ShipLevelFlow::Update(float dt) {
    if (!smoothBgmVolum) return;
    // Volume falls by 0.5 a second, so a start at 0.8 is silent after 1.6 seconds. The last step
    // is set to exactly 0 and still sent.
    tempVolum -= 0.5f * dt;
    if (tempVolum <= 0) {
        tempVolum = 0;
        smoothBgmVolum = false;
    }
    ShipFeedback::SetBgmCurVolum(tempVolum);
}

void ShipLevelFlow::Reset() {
    failOpen = false;
    won = false;
    smoothBgmVolum = false;
}
