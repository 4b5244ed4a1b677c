#pragma once
// Pier: the pier side of the main-mode board: the eight waiting slots, the passenger queue and
// how it walks, which passenger boards which bus (the VIP slot calls its colour from anywhere
// in the queue), the leave queue that sends full buses away one second apart, the loss check,
// and the end of a board on which nothing can move any more. Buses and passengers are handed this
// pier when the board creates them and reach the slots, the queue points and the camera only
// through it. Owned by GameLogic, one per "Game" scene; its timed routines run on GameLogic's
// component. Main thread only. A missing slot or queue point logs one error; positions fall back to
// zero.
#include "bus/BusRules.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <vector>

class BusEx;
class Component;
class GameObject;
class PassengerEx;
class PierEvents;
class Routine;
class WaitPosEx;

class Pier final : public Tracked {
public:
    Pier(Component& host, PierEvents& events);

    // Finds the slots ("BusWaitPos/waitPosBg<p>"), the queue points and the side points, and
    // resets the slots; `camera` is the scene's main camera (may be null).
    void Bind(GameObject* camera);
    GameObject* Camera() const;

    // Slots.
    // First free slot (its index in `slot`, -1 if none) and its position.
    glm::vec3 GetEmptyWaitPos(int& slot, bool onlyCheck);
    void SetBusInWait(BusEx* bus, int slot);
    WaitPosEx* GetWaitPos(int slot) const;
    glm::vec3 GetBoardPos(int slot) const;
    void GetWaitPosAndCorner(int slot, glm::vec3& position, glm::vec3& corner) const;
    // Keep-playing: opens the first locked Video slot (its lock picture hidden); none: nothing.
    void UnlockOneWaitPos();
    // Some slot other than the VIP slot is still locked.
    bool HasUnlockWaitPos() const;
    void ShowVipWaitPos();
    void HideVipWaitPos();
    glm::vec3 GetVipWaitPos() const;
    glm::vec3 LeftPathTargetPoint() const;
    glm::vec3 RightPathTargetPoint() const;
    glm::vec3 LineBoardPos() const;
    glm::vec3 LineCornerPos() const;

    // Queue.
    // A new queue of `length` passengers is being created (the completion rate counts from it).
    void BeginQueue(int length) { originPassengerCount = static_cast<float>(length); }
    // A new passenger joins the back of the queue (level start).
    void JoinQueue(PassengerEx* passenger);
    const std::vector<Handle<PassengerEx>>& Queue() const { return passengerExList; }
    // Current walking speed of every passenger.
    float WalkSpeed() const { return pMoveSpeed; }
    // Starts the first walk into the queue 0.1 s from now.
    void WalkInLater();
    void PassengerMove(bool initMove);
    bool PassengerGoOnBoard();
    void CheckPassengerOnBoard();
    void CheckLogicFail();
    // When nothing on the board can be sent to a slot any more: with passengers waiting and no
    // bus in a slot able to take the head (ever), the level is lost as with full slots; with no
    // passenger left, the buses in slots that nobody walks to drive off as they are (the last
    // one leaving wins). Otherwise nothing.
    void CheckBoardEnd();
    bool IsFirstPassenger(const PassengerEx* passenger) const;
    float GetLevelCompleteRate() const;

    // A tapped board bus: true when an armed, free helicopter takes it instead (the tap ends).
    bool OfferToHelicopter(BusEx& bus);

    // Buses at the pier.
    // A bus stands in its slot: its colour's waiting list takes it, then boarding is tried.
    void BusArrived(BusEx* bus);
    // A full bus joins the leave queue (and its cup is counted).
    void AddBusToWaitLeave(BusEx* bus);
    void BusLeave();
    void BusLeaved(BusEx* bus);
    // Buses of `color` standing in slots, in arrival order, that have not filled up.
    const std::vector<Handle<BusEx>>& WaitingBuses(int color);
    // Cups carried away this try.
    int CollectFlagCount() const { return collectFlagCount; }

    // Another try: every passenger (queued or walking to a bus) is destroyed, the slots are
    // reset and every list emptied.
    void Clear();

private:
    Routine InitMoveLater();
    Routine VipWalk(std::vector<Handle<PassengerEx>> chosen, Handle<BusEx> bus);
    Routine LeaveLater(Handle<BusEx> bus);
    void OnPassengerMoveEnd(PassengerEx* passenger);
    void ResetSlots();
    void Enqueue(BusEx* bus);

    Component& host;
    PierEvents& events;
    Handle<GameObject> camera, roleParent, cornerPos, boardPos, leftPoint, rightPoint;
    // The slots by index; empty where the scene lacks one.
    std::array<Handle<WaitPosEx>, BusRules::kSlotCount> waitPosDic;
    std::vector<Handle<PassengerEx>> passengerExList;
    std::map<int, std::vector<Handle<BusEx>>> colorBoardBusDic;
    std::vector<Handle<BusEx>> busWaitToLeave;
    bool busLeaving = false;
    float originPassengerCount = 0;
    int collectFlagCount = 0;
    float pMoveSpeed = 10;
};
