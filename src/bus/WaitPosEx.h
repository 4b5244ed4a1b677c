#pragma once
// WaitPosEx: one of the eight waiting slots at the pier ("BusWaitPos/waitPosBg<p>"). Slot 0 is
// the VIP slot, which ordinary taps never fill; `Video` slots start locked and open for coins.
// The slot remembers the bus assigned to it from the tap until the bus drives away.
// Lives on the slot object of the "Game" scene; GameLogic resets it at each level start.
// Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>

class BusEx;

class WaitPosEx final : public Component {
public:
    static constexpr int UnlockCoinCost = 1000;

    bool isUnlock = false;
    LockType lockType = LockType::None;  // scene setting
    bool IsVipPos = false;               // scene setting
    Handle<BusEx> busEx;

    // Back to the level-start state: empty; a Video slot locked with its lock picture and tap
    // collider on; other slots (but the VIP slot) open.
    void Reset();
    // Tap on a locked slot: pay 1000 coins to open it, or say that coins are short.
    void OnClickUnlock();

    // Hides the lock picture; the tap collider stays on (taps on an open slot do nothing).
    void FlushUnlock();

    bool HasBus() const { return static_cast<bool>(busEx); }
    // "BusWaitCorner": where a bus turns in; "WaitBoardPos": where passengers board.
    glm::vec3 CornerPosition();
    glm::vec3 BoardPosition();

    const char* TypeName() const override { return "WaitPosEx"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;

private:
    void SetLockShown(bool locked);
    void FindParts();
    bool partsFound = false;
    Handle<GameObject> corner, boardPos, unlockBg;
};
