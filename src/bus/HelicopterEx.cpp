/*
 * Flies the helicopter through a job as a chain of end actions driven from FixedUpdate.
 * SetDirBoardBus sets a path over the bus, and its end starts the descent. StepVertical then calls
 * ReachedLow and ReachedHigh, which go by moveBusState to hook the bus, carry it, set it down or
 * fly off. StepFlight heads for tempTarget, refills it from posList and runs moveEnd once the list
 * is empty. After the fly-off the target is cleared and StartFlyIn brings the helicopter back.
 */
#include "bus/HelicopterEx.h"

#include "bus/BoosterRules.h"
#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/GameScreens.h"
#include "bus/Pier.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/loop/Time.h"

namespace {
constexpr float kParkedYaw = -90;
constexpr float kVipYaw = -17.5f;
}  // namespace

void HelicopterEx::SetBoard(Pier* p, GameObject* parent) {
    pier = p;
    busParent = parent;
}

void HelicopterEx::StartFlyIn() {
    flyInRoutine.Stop();
    flyInDone = false;
    flyInRoutine = StartRoutine(FlyIn());
}

Routine HelicopterEx::FlyIn() {
    co_await NextFrame();
    SetPath({flyInPos}, [this] {
        transform().SetLocalRotation(MathUtil::Euler(0, kParkedYaw, 0));
        // Kept equal to the rotation just set: StepFlight turns the model when the new yaw differs
        // from moveAngle, so a stale value could leave it facing the wrong way.
        moveAngle = kParkedYaw;
        flyInDone = true;
        GameScreens::Get().ShowVipItemBtnAnim("Open");
    });
}

void HelicopterEx::ResetJob() {
    flyInRoutine.Stop();
    moveBusState = MoveBusState::None;
    targetBusEx.Reset();
    move = moveDown = false;
    moveDownDirSpeed = kClimbSpeed;
    posList.clear();
    // The end action belongs to the dropped job and would otherwise run after a later path given
    // without one.
    moveEnd = nullptr;
    tempTarget = {BusRules::kNoTarget, 0, 0};
    glm::vec3 pos = transform().Position();
    // The reset may come in the middle of a descent or climb, so cruising height is restored here.
    pos.y = kHighY;
    transform().SetPosition(pos);
}

void HelicopterEx::SetDirBoardBus(BusEx* bus) {
    if (!bus) return;
    flyInRoutine.Stop();
    targetBusEx = bus;
    bus->MarkLifted();
    moveBusState = MoveBusState::FlyToBus;
    const glm::vec3 at = bus->transform().Position();
    // The waypoint carries the helicopter's own height because StepFlight copies the whole target
    // on arrival, y included.
    SetPath({{at.x, transform().Position().y, at.z}}, [this] {
        if (BusEx* b = targetBusEx.Get()) {
            transform().SetLocalRotation(b->transform().LocalRotation());
            // The rotation now comes from the bus, so the remembered yaw no longer describes it;
            // -1 makes the next leg set its own.
            moveAngle = -1;
        }
        CatchBusToVipPos();
    });
}

void HelicopterEx::SetPath(std::vector<glm::vec3> path, std::function<void()> end) {
    posList = std::move(path);
    tempTarget = {BusRules::kNoTarget, 0, 0};
    if (end) moveEnd = std::move(end);
    move = true;
}

void HelicopterEx::CatchBusToVipPos() {
    moveBusState = MoveBusState::CatchBus;
    moveDown = true;
    moveDownDirSpeed = kClimbSpeed;
    if (BusEx* bus = targetBusEx.Get()) DepartLiftedBus(*bus);
}

void HelicopterEx::DepartLiftedBus(BusEx& bus) {
    // A lifted bus leaves the board as a driven one does: its key opens a cage, its tunnel lets
    // the next bus out, its slider lets it go.
    bus.BusLogicInWaitPos(BusRules::kVipSlot);
    bus.LeaveBoard();
}

void HelicopterEx::FixedUpdate() {
    const float dt = Time::FixedDeltaTime();
    if (move) StepFlight(dt);
    // Tested after the flight step, so a descent begun by a path's end action takes its first step
    // in the same update.
    if (moveDown) StepVertical(dt);
}

void HelicopterEx::StepFlight(float dt) {
    glm::vec3 pos = transform().Position();
    if (tempTarget.x == BusRules::kNoTarget) {
        if (posList.empty()) {
            move = false;
            if (moveEnd) {
                auto end = std::move(moveEnd);
                moveEnd = nullptr;
                end();
            }
            return;
        }
        tempTarget = posList.front();
        posList.erase(posList.begin());
        tempPos = pos;
    }
    // Measured from the start of the leg, not from the current position, so heading and yaw stay
    // constant until the waypoint is reached.
    const glm::vec2 d(tempTarget.x - tempPos.x, tempTarget.z - tempPos.z);
    const float len = glm::length(d);
    const glm::vec2 dir = len > 0.00001f ? d / len : glm::vec2(0);
    const float step = kFlySpeed * dt;
    pos.x += dir.x * step;
    pos.z += dir.y * step;
    const float yaw = BoosterRules::HelicopterYaw(d.x, d.y);
    if (yaw != moveAngle) {
        moveAngle = yaw;
        transform().SetLocalRotation(MathUtil::Euler(0, yaw, 0));
    }
    // Two steps of tolerance keep a step from jumping past the waypoint. With a 0.02 s step the
    // helicopter moves 0.2 units and snaps from 0.4 units away.
    if (glm::length(glm::vec2(tempTarget.x - pos.x, tempTarget.z - pos.z)) <= 2 * step) {
        pos = tempTarget;
        tempTarget = {BusRules::kNoTarget, 0, 0};
    }
    transform().SetPosition(pos);
}

void HelicopterEx::StepVertical(float dt) {
    glm::vec3 pos = transform().Position();
    pos.y -= moveDownDirSpeed * dt;
    if (moveDownDirSpeed > 0 && pos.y <= kLowY) {
        pos.y = kLowY;
        transform().SetPosition(pos);
        ReachedLow();
        moveDownDirSpeed = -moveDownDirSpeed;
        return;
    }
    if (moveDownDirSpeed < 0 && pos.y >= kHighY) {
        pos.y = kHighY;
        transform().SetPosition(pos);
        moveDown = false;
        // Back to descending: the drop begun in ReachedHigh sets moveDown alone and relies on this
        // sign.
        moveDownDirSpeed = kClimbSpeed;
        ReachedHigh();
        return;
    }
    transform().SetPosition(pos);
}

void HelicopterEx::ReachedLow() {
    BusEx* bus = targetBusEx.Get();
    // With the bus gone nothing is hooked or set down, but StepVertical still turns the helicopter
    // upward and the job runs on to its end.
    if (!bus) return;
    if (moveBusState == MoveBusState::CatchBus) {
        bus->gameObject().SetParent(&gameObject(), true);
        bus->SetTrailShown(false);
    } else if (moveBusState == MoveBusState::DropBus) {
        bus->gameObject().SetParent(busParent.Get(), true);
        // Set down on the ground, whatever the last step's height.
        glm::vec3 at = bus->transform().Position();
        at.y = 0;
        bus->transform().SetPosition(at);
        bus->SetTrailShown(true);
        bus->BusHasArriveWaitPos();
    }
}

void HelicopterEx::ReachedHigh() {
    if (moveBusState == MoveBusState::CatchBus) {
        const glm::vec3 vip = pier ? pier->GetVipWaitPos() : glm::vec3(0);
        const float y = transform().Position().y;
        SetPath({{vip.x, y, vip.z}}, [this] {
            transform().SetLocalRotation(MathUtil::Euler(0, kVipYaw, 0));
            moveAngle = kVipYaw;
            moveBusState = MoveBusState::DropBus;
            moveDown = true;
        });
    } else if (moveBusState == MoveBusState::DropBus) {
        SetPath({kFlyOffPos}, [this] {
            transform().SetPosition(kBornPos);
            moveBusState = MoveBusState::None;
            targetBusEx.Reset();
            StartFlyIn();
        });
    }
}
