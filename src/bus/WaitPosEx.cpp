/*
 * Runs the lock and the occupant of one waiting slot. Load reads the lock type and VIP flag, Reset
 * derives the level-start state from them, and OnClickUnlock opens a locked slot for coins. Both
 * keep `isUnlock`, the lock picture and the tap collider in step through SetLockShown, while
 * FlushUnlock touches the picture alone. Methods that need the child objects call FindParts first.
 */
#include "bus/WaitPosEx.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

void WaitPosEx::Load(TemplateFields& fields) {
    const std::string lock = fields.String("lockType", "None");
    if (lock == "Video") {
        lockType = LockType::Video;
    } else if (lock == "Share") {
        lockType = LockType::Share;
    } else {
        if (lock != "None") Log::Error("WaitPosEx: unknown lockType \"{}\"; using None", lock);
        lockType = LockType::None;
    }
    IsVipPos = fields.Bool("IsVipPos", false);
}

void WaitPosEx::Awake() {
    FindParts();
}

void WaitPosEx::FindParts() {
    // Also asked before Awake: the VIP slot starts hidden and wakes only when first shown.
    if (partsFound) return;
    // Set before the lookups, so that a missing part is logged once and not searched for again on
    // each call.
    partsFound = true;
    corner = gameObject().FindChild("BusWaitCorner");
    boardPos = gameObject().FindChild("WaitBoardPos");
    unlockBg = gameObject().FindChild("UnlockBg");
    if (!corner || !boardPos) {
        Log::Error("WaitPosEx: {} lacks BusWaitCorner or WaitBoardPos", gameObject().Path());
    }
}

void WaitPosEx::SetLockShown(bool locked) {
    FindParts();
    if (unlockBg) unlockBg->SetActive(locked);
    // The collider is on only while the slot is locked, so the tap ray doesn't hit an open slot
    // through it.
    if (Component* collider = BusServices::FindCollider(gameObject())) collider->SetEnabled(locked);
}

void WaitPosEx::Reset() {
    busEx.Reset();
    if (lockType == LockType::Video) {
        SetLockShown(true);
        isUnlock = false;
    } else {
        // Every type but Video comes here, so a Share slot starts open just like None.
        SetLockShown(false);
        // The VIP slot keeps its start value (locked) so ordinary taps never pick it.
        if (!IsVipPos) isUnlock = true;
    }
}

void WaitPosEx::OnClickUnlock() {
    if (isUnlock) return;
    const int coins = BusServices::Coins();
    // Exactly 1000 coins are enough and leave 0; with 999 the message shows and nothing changes.
    if (coins < UnlockCoinCost) {
        GameScreens::Get().FloatingText("unlockWaitPosNotEnoughCoin");
        return;
    }
    BusServices::SaveCoins(coins - UnlockCoinCost);
    GameScreens::Get().FloatingText("unlockWaitPosCostCoin");
    isUnlock = true;
    SetLockShown(false);
    BusServices::BehaviourTriggerParam("itemtimes",
                                       {std::to_string(BusServices::AddAndGetItemUseItems())});
    BusServices::Behaviour(1000013, "ClickUnlockWaitPos");
}

void WaitPosEx::FlushUnlock() {
    FindParts();
    if (unlockBg) unlockBg->SetActive(false);
}

glm::vec3 WaitPosEx::CornerPosition() {
    FindParts();
    // A slot without the corner object answers with its own position, so callers always get a
    // usable point.
    return corner ? corner->transform().Position() : transform().Position();
}

glm::vec3 WaitPosEx::BoardPosition() {
    FindParts();
    return boardPos ? boardPos->transform().Position() : transform().Position();
}
