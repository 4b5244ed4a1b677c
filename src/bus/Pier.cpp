/*
 * Seats a queue of passengers in buses standing in numbered slots, then sends those buses away one
 * by one. Bind has to fill the slots and points first; after that, work is driven by a passenger
 * reaching its place (OnPassengerMoveEnd) and a bus reaching its slot (BusArrived). Both can lead
 * to PassengerGoOnBoard, which looks up the head's colour in colorBoardBusDic and starts the next
 * walk, so boarding repeats until no bus fits; then CheckLogicFail and CheckBoardEnd judge the
 * board. Leaving is a separate chain of Enqueue, BusLeave, LeaveLater and BusLeaved, and
 * busLeaving keeps it to one chain at a time.
 */
#include "bus/Pier.h"

#include "bus/BusEx.h"
#include "bus/GameScreens.h"
#include "bus/PassengerEx.h"
#include "bus/PieceRules.h"
#include "bus/PierEvents.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"

#include <algorithm>
#include <string>

namespace {
// Handles whose object is gone are dropped along with the item: [A, dead, B] without A becomes
// [B].
template <typename T>
void EraseHandle(std::vector<Handle<T>>& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Handle<T>& h) { return !h || h.Get() == item; }),
               list.end());
}

glm::vec3 PositionOf(const Handle<GameObject>& o) {
    return o ? o->transform().Position() : glm::vec3(0);
}
}  // namespace

Pier::Pier(Component& host, PierEvents& events) : host(host), events(events) {
    for (int c = 0; c < 10; ++c) colorBoardBusDic[c] = {};
}

void Pier::Bind(GameObject* mainCamera) {
    camera = mainCamera;
    auto find = [](const char* path) {
        GameObject* o = GameObject::Find(path);
        if (!o) Log::Error("GameLogic: the scene lacks {}", path);
        return Handle<GameObject>(o);
    };
    roleParent = find("RoleParent");
    if (roleParent) {
        cornerPos = roleParent->FindChild("LineCornerPos");
        boardPos = roleParent->FindChild("LineBoardPos");
        if (!roleParent->FindChild("LineBornPos") || !cornerPos || !boardPos)
            Log::Error("GameLogic: RoleParent lacks a queue point");
    }
    Handle<GameObject> busWaitPos = find("BusWaitPos");
    leftPoint = find("LeftPathTargetPoint");
    rightPoint = find("RightPathTargetPoint");
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        GameObject* slotObj =
            busWaitPos ? busWaitPos->FindChild("waitPosBg" + std::to_string(p)) : nullptr;
        WaitPosEx* slot = slotObj ? slotObj->GetComponent<WaitPosEx>() : nullptr;
        if (!slot) {
            Log::Error("GameLogic: the scene lacks the slot BusWaitPos/waitPosBg{}", p);
            // The entry stays empty and later slots do not move up, so an index matches its
            // waitPosBg number.
            continue;
        }
        waitPosDic[p] = slot;
    }
    ResetSlots();
}

GameObject* Pier::Camera() const {
    return camera.Get();
}

void Pier::ResetSlots() {
    for (const Handle<WaitPosEx>& slot : waitPosDic) {
        if (slot) slot->Reset();
    }
    for (auto& [c, list] : colorBoardBusDic) list.clear();
}

// ---- Slots ----

glm::vec3 Pier::GetEmptyWaitPos(int& slot, bool onlyCheck) {
    // The slot index tells whether one was found: with none free it stays -1 and the position is
    // zero. With slots 2 and 5 free the result is 2 and freeCount is 2, so a call that is not just
    // a check also shows the text.
    slot = -1;
    glm::vec3 position{0};
    int freeCount = 0;
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        WaitPosEx* w = GetWaitPos(p);
        if (!w || w->HasBus() || !w->isUnlock) continue;
        if (slot < 0) {
            slot = p;
            position = w->transform().Position();
        }
        ++freeCount;
    }
    // After this bus takes one, a single slot is left.
    if (freeCount == 2 && !onlyCheck) GameScreens::Get().FloatingText("onlyOneWaitLeft");
    return position;
}

WaitPosEx* Pier::GetWaitPos(int slot) const {
    return slot >= 0 && slot < BusRules::kSlotCount ? waitPosDic[slot].Get() : nullptr;
}

void Pier::SetBusInWait(BusEx* bus, int slot) {
    WaitPosEx* w = GetWaitPos(slot);
    if (w && !w->HasBus()) w->busEx = bus;
    if (bus) events.BusAssigned(*bus);
}

glm::vec3 Pier::GetBoardPos(int slot) const {
    WaitPosEx* w = GetWaitPos(slot);
    return w ? w->BoardPosition() : glm::vec3(0);
}

void Pier::GetWaitPosAndCorner(int slot, glm::vec3& position, glm::vec3& corner) const {
    WaitPosEx* w = GetWaitPos(slot);
    position = w ? w->transform().Position() : glm::vec3(0);
    corner = w ? w->CornerPosition() : glm::vec3(0);
}

bool Pier::OfferToHelicopter(BusEx& bus) {
    return events.LiftOnTap(bus);
}

void Pier::UnlockOneWaitPos() {
    for (const Handle<WaitPosEx>& w : waitPosDic) {
        if (w && w->lockType == LockType::Video && !w->isUnlock) {
            w->isUnlock = true;
            w->FlushUnlock();
            return;
        }
    }
}

bool Pier::HasUnlockWaitPos() const {
    return std::any_of(waitPosDic.begin(), waitPosDic.end(), [](const Handle<WaitPosEx>& w) {
        return w && !w->IsVipPos && !w->isUnlock;
    });
}

void Pier::ShowVipWaitPos() {
    if (WaitPosEx* w = GetWaitPos(BusRules::kVipSlot)) w->gameObject().SetActive(true);
}

void Pier::HideVipWaitPos() {
    if (WaitPosEx* w = GetWaitPos(BusRules::kVipSlot)) w->gameObject().SetActive(false);
}

glm::vec3 Pier::GetVipWaitPos() const {
    WaitPosEx* w = GetWaitPos(BusRules::kVipSlot);
    return w ? w->transform().Position() : glm::vec3(0);
}

glm::vec3 Pier::LeftPathTargetPoint() const {
    return PositionOf(leftPoint);
}
glm::vec3 Pier::RightPathTargetPoint() const {
    return PositionOf(rightPoint);
}
glm::vec3 Pier::LineBoardPos() const {
    return PositionOf(boardPos);
}
glm::vec3 Pier::LineCornerPos() const {
    return PositionOf(cornerPos);
}

// ---- Queue ----

void Pier::JoinQueue(PassengerEx* passenger) {
    passenger->SetPier(this);
    passengerExList.emplace_back(passenger);
}

void Pier::WalkInLater() {
    host.StartRoutine(InitMoveLater());
}

Routine Pier::InitMoveLater() {
    co_await WaitSeconds(0.1);
    PassengerMove(true);
}

void Pier::PassengerMove(bool initMove) {
    pMoveSpeed = initMove ? PublicConst::RoleInitMoveSpeed : PublicConst::RoleMoveSpeed;
    const glm::vec3 board = LineBoardPos();
    const glm::vec3 corner = LineCornerPos();
    // Passenger i gets the path to place i, so once the head has left, the one from place 3 walks
    // to place 2. Those beyond kVisibleQueue are not touched until the queue shortens enough to
    // bring them into range.
    const int count = std::min(static_cast<int>(passengerExList.size()), BusRules::kVisibleQueue);
    for (int i = 0; i < count; ++i) {
        PassengerEx* p = passengerExList[i].Get();
        if (!p) continue;
        p->SetFigureVisible(true);
        p->WalkPath(BusRules::QueuePlacePath(i, initMove, board, corner),
                    [this, p] { OnPassengerMoveEnd(p); });
    }
    if (initMove) events.QueueWalkedIn();
}

// Only the head's arrival matters here. If it boards, PassengerGoOnBoard starts another walk,
// whose end comes back with the new head, so one arrival can set off a whole run of boardings.
void Pier::OnPassengerMoveEnd(PassengerEx* passenger) {
    if (IsFirstPassenger(passenger) && !PassengerGoOnBoard()) {
        CheckLogicFail();
        CheckBoardEnd();
    }
}

bool Pier::IsFirstPassenger(const PassengerEx* passenger) const {
    return !passengerExList.empty() && passengerExList.front().Get() == passenger;
}

bool Pier::PassengerGoOnBoard() {
    if (passengerExList.empty()) return false;
    PassengerEx* head = passengerExList.front().Get();
    if (!head) {
        passengerExList.erase(passengerExList.begin());
        return false;
    }
    const int c = head->PassengerColor;
    for (const Handle<BusEx>& h : colorBoardBusDic[c]) {
        BusEx* bus = h.Get();
        // PromiseSeat has to stay last, since it reserves a seat and may run only for a bus that
        // passed the other tests. The colour is compared again because the list is keyed by the
        // colour on arrival.
        if (!bus || bus->config.IsTunnel() || bus->myColor != c || !bus->PromiseSeat()) continue;
        head->GoToBus(bus);
        // The head must be out of the list before PassengerMove, which gives place 0 to whoever is
        // first.
        passengerExList.erase(passengerExList.begin());
        events.QueueChanged();
        PassengerMove(false);
        return true;
    }
    return false;
}

// The VIP bus chooses before the head tries the colour lists, and PassengerMove then closes the
// gaps its passengers leave in the queue.
void Pier::CheckPassengerOnBoard() {
    WaitPosEx* vip = GetWaitPos(BusRules::kVipSlot);
    BusEx* vipBus = vip ? vip->busEx.Get() : nullptr;
    if (vipBus && vipBus->arriveWait) {
        // k limits the choice to the seats still to be promised: with k = 4 and six passengers of
        // the colour, the four nearest the head go.
        const int k = vipBus->OnboardCount();
        std::vector<Handle<PassengerEx>> chosen;
        for (const Handle<PassengerEx>& h : passengerExList) {
            if (static_cast<int>(chosen.size()) >= k) break;
            // Each chosen passenger's seat is promised now, before it starts to walk.
            if (h && h->PassengerColor == vipBus->myColor) {
                if (!vipBus->PromiseSeat()) break;
                // Chosen for its colour: it keeps that colour on the way.
                h->StopFlash();
                chosen.push_back(h);
            }
        }
        if (!chosen.empty()) {
            for (const Handle<PassengerEx>& h : chosen) EraseHandle(passengerExList, h.Get());
            host.StartRoutine(VipWalk(chosen, vipBus));
            events.QueueChanged();
            PassengerMove(false);
        }
    }
    if (!passengerExList.empty()) {
        PassengerEx* head = passengerExList.front().Get();
        // A head that is still walking is left alone; OnPassengerMoveEnd makes the attempt when it
        // arrives.
        if (head && !head->move && !PassengerGoOnBoard()) CheckLogicFail();
    }
    CheckBoardEnd();
}

// The list is taken by value because the routine outlives the call that started it. Passengers set
// off 0.2 s apart, the third after 0.6 s; the wait costs them no seat, as each is already
// promised.
Routine Pier::VipWalk(std::vector<Handle<PassengerEx>> chosen, Handle<BusEx> bus) {
    while (!chosen.empty()) {
        co_await WaitSeconds(0.2);
        PassengerEx* p = chosen.front().Get();
        chosen.erase(chosen.begin());
        if (!p || !bus) continue;
        p->GoToBus(bus.Get());
        p->SetFigureVisible(true);
    }
}

void Pier::CheckLogicFail() {
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        WaitPosEx* w = GetWaitPos(p);
        BusEx* bus = w ? w->busEx.Get() : nullptr;
        // A bus still driving in may suit the head, and one with no seat left to promise is due to
        // leave and free its slot, so either means the board can still change.
        if (bus && (!bus->arriveWait || bus->OnboardCount() <= 0)) return;
    }
    int slot = -1;
    GetEmptyWaitPos(slot, true);
    if (slot >= 0) return;
    events.SlotsBlocked();
}

// Also catches what CheckLogicFail lets pass: a slot is free, but nothing on the board can be sent
// to it.
void Pier::CheckBoardEnd() {
    if (events.BoardCanMove()) return;
    PieceRules::StuckBoard board;
    board.queueLength = static_cast<int>(passengerExList.size());
    const PassengerEx* head = passengerExList.empty() ? nullptr : passengerExList.front().Get();
    board.headWalking = head && head->move;
    for (const Handle<WaitPosEx>& w : waitPosDic) {
        const BusEx* bus = w ? w->busEx.Get() : nullptr;
        if (!bus) continue;
        // An arrived bus with no seat left to promise sets no flag, as it can take neither the
        // head nor anyone else.
        if (!bus->arriveWait) {
            board.slotBusDrivingIn = true;
        } else if (bus->OnboardCount() > 0) {
            board.slotBusWaiting = true;
            if (head && bus->myColor == head->PassengerColor) board.slotBusTakesHead = true;
        }
    }
    switch (PieceRules::JudgeStuckBoard(board)) {
        case PieceRules::BoardEnd::Playing:
            break;
        case PieceRules::BoardEnd::Lost:
            events.SlotsBlocked();
            break;
        case PieceRules::BoardEnd::SendOff:
            // Enqueue may run BusLeave at once and empty a slot's busEx during this loop; the slot
            // array keeps its size, so the iteration is not disturbed.
            for (const Handle<WaitPosEx>& w : waitPosDic) {
                BusEx* bus = w ? w->busEx.Get() : nullptr;
                // A bus someone still walks to goes when they have sat down (this runs again).
                if (bus && bus->arriveWait && bus->Capability() > 0 &&
                    bus->Capability() == bus->OnboardCount())
                    Enqueue(bus);
            }
            break;
    }
}

float Pier::GetLevelCompleteRate() const {
    // Passengers count as done once they leave the queue, even while still walking to a bus: 40 at
    // the start and 10 still queued give 0.75. An empty start gives 1 and avoids a division by
    // zero.
    if (originPassengerCount <= 0) return 1;
    return (originPassengerCount - static_cast<float>(passengerExList.size())) /
           originPassengerCount;
}

// ---- Buses at the pier ----

void Pier::BusArrived(BusEx* bus) {
    events.BusArrived();
    // Has to come before CheckPassengerOnBoard, because the head finds its bus only through these
    // lists.
    colorBoardBusDic[bus->myColor].emplace_back(bus);
    CheckPassengerOnBoard();
}

const std::vector<Handle<BusEx>>& Pier::WaitingBuses(int color) {
    return colorBoardBusDic[color];
}

void Pier::AddBusToWaitLeave(BusEx* bus) {
    // Counted here and not in Enqueue, so buses that CheckBoardEnd sends off unfilled add no cup.
    // Call this once per bus: the duplicate test in Enqueue does not cover the count.
    if (bus->CupFlag) ++collectFlagCount;
    Enqueue(bus);
}

void Pier::Enqueue(BusEx* bus) {
    if (std::any_of(busWaitToLeave.begin(), busWaitToLeave.end(),
                    [&](const Handle<BusEx>& h) { return h == bus; }))
        return;
    busWaitToLeave.emplace_back(bus);
    EraseHandle(colorBoardBusDic[bus->myColor], bus);
    // With a chain already running, BusLeaved picks this bus up in its turn; a second chain would
    // break the spacing. Two buses queued together set off at 0 s and 1 s, and LeaveQueueEmpty
    // follows at 2 s.
    if (!busLeaving) {
        busLeaving = true;
        BusLeave();
    }
}

void Pier::BusLeave() {
    while (!busWaitToLeave.empty() && !busWaitToLeave.front())
        busWaitToLeave.erase(busWaitToLeave.begin());
    if (busWaitToLeave.empty()) {
        busLeaving = false;
        return;
    }
    BusEx* bus = busWaitToLeave.front().Get();
    busWaitToLeave.erase(busWaitToLeave.begin());
    bus->StartLeaving();
    // The slot is freed as the bus sets off, not a second later, and only if it still holds this
    // very bus.
    if (WaitPosEx* w = GetWaitPos(bus->waitPosIndex); w && w->busEx.Get() == bus) {
        w->busEx.Reset();
        if (bus->waitPosIndex == BusRules::kVipSlot) HideVipWaitPos();
    }
    host.StartRoutine(LeaveLater(bus));
}

Routine Pier::LeaveLater(Handle<BusEx> bus) {
    co_await WaitSeconds(1.0);
    if (BusEx* b = bus.Get()) b->StopFaceFollow();
    // Called even if the bus was destroyed during the wait, so that the buses queued behind it
    // still get their turn.
    BusLeaved(bus.Get());
}

void Pier::BusLeaved(BusEx* bus) {
    if (bus) events.BusGone(*bus);
    if (!busWaitToLeave.empty()) {
        BusLeave();
    } else {
        // Cleared before the calls below, because CheckBoardEnd may enqueue buses and Enqueue
        // starts a chain only when none is running.
        busLeaving = false;
        events.LeaveQueueEmpty();
        CheckBoardEnd();
    }
}

void Pier::Clear() {
    collectFlagCount = 0;
    for (const Handle<PassengerEx>& p : passengerExList) {
        if (p) GameObject::Destroy(&p->gameObject());
    }
    // Passengers already walking to a bus have left the queue list but are still on the pier.
    if (roleParent) {
        for (PassengerEx* p : roleParent->GetComponentsInChildren<PassengerEx>(true)) {
            GameObject::Destroy(&p->gameObject());
        }
    }
    passengerExList.clear();
    busWaitToLeave.clear();
    busLeaving = false;
    ResetSlots();
}
