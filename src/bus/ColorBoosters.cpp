/*
 * Runs two timed recolourings on one pattern: the public call records the pieces taking part and
 * their colours, sets them flashing and starts a routine; the routine corrects the record for
 * pieces that left meanwhile, then deals the colours back. Each booster has its own flag, which
 * refuses a second start until the routine ends or Clear stops it. BoosterRules works out the new
 * order; the code here gathers its input and applies the result.
 */
#include "bus/ColorBoosters.h"

#include "bus/BoardBuilder.h"
#include "bus/BoosterRules.h"
#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/PassengerEx.h"
#include "bus/Pier.h"
#include "bus/WaitPosEx.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"

#include <algorithm>

ColorBoosters::ColorBoosters(Component& host, BoardBuilder& board, Pier& pier)
    : host(host), board(board), pier(pier) {}

bool ColorBoosters::UseBusColorItem() {
    if (busColorState) return false;
    busColorState = true;
    // ChangeBusColor leaves the pool filled when it ends, so without this clear the colours of the
    // last shuffle would be dealt in with the new ones.
    busColorPool.clear();
    shuffledBuses.clear();
    for (const Handle<BusEx>& h : board.Buses()) {
        BusEx* bus = h.Get();
        if (!bus || bus->OwnsSlotOrLifted() || bus->gameObject().IsDestroying()) continue;
        bus->StartFlash();
        busColorPool[static_cast<int>(bus->seatType)].push_back(bus->myColor);
        shuffledBuses.push_back(h);
    }
    busRoutine = host.StartRoutine(ChangeBusColor());
    return true;
}

Routine ColorBoosters::ChangeBusColor() {
    co_await WaitSeconds(kFlashSeconds);
    // A bus that left the board meanwhile keeps its colour and takes it out of the deal, so
    // the buses still standing share exactly the colours they had among them.
    std::vector<BusEx*> staying;
    for (const Handle<BusEx>& h : shuffledBuses) {
        BusEx* bus = h.Get();
        if (bus && !bus->OwnsSlotOrLifted()) {
            staying.push_back(bus);
            continue;
        }
        if (!bus) continue;
        // Takes out one entry only, since several buses of a seat type can share a colour: with
        // {3, 5, 3}, a bus of colour 3 that left leaves {5, 3} for the others.
        std::vector<int>& pool = busColorPool[static_cast<int>(bus->seatType)];
        auto it = std::find(pool.begin(), pool.end(), bus->myColor);
        if (it != pool.end()) pool.erase(it);
    }
    std::vector<int> seatTypes, ownColors;
    for (BusEx* bus : staying) {
        seatTypes.push_back(static_cast<int>(bus->seatType));
        ownColors.push_back(bus->myColor);
    }
    // The loop below matches colours to buses by index, so seatTypes, ownColors and staying must
    // keep the same order.
    const std::vector<int> dealt = BoosterRules::DrawShuffledColors(
        busColorPool, seatTypes, ownColors, [](int lo, int hi) { return Random::Range(lo, hi); });
    for (size_t i = 0; i < staying.size(); ++i) {
        staying[i]->myColor = dealt[i];
        staying[i]->StopFlash();
    }
    shuffledBuses.clear();
    busColorState = false;
}

bool ColorBoosters::UsePassengerColorItem() {
    if (passengerColorState) return false;
    oldColorsList.clear();
    flashingPassengers.clear();
    for (const Handle<PassengerEx>& p : pier.Queue()) {
        if (!p) continue;
        oldColorsList.push_back(p->PassengerColor);
        p->StartFlash();
        flashingPassengers.push_back(p);
    }
    passengerColorState = true;
    passengerRoutine = host.StartRoutine(ResetPassengerColor());
    return true;
}

void ColorBoosters::NoteLeavers() {
    // A passenger stops flashing only by walking off to a bus; the seat it takes is one of
    // its boarding colour, so that colour is no longer the queue's to deal out.
    std::erase_if(flashingPassengers, [this](const Handle<PassengerEx>& h) {
        if (!h) return true;
        if (h->randomColor) return false;
        // One matching entry goes: {1, 1, 2} becomes {1, 2} when a passenger of colour 1 walks
        // off. Leaving the flashing list at the same time keeps a later poll from taking out a
        // second colour for it.
        auto it = std::find(oldColorsList.begin(), oldColorsList.end(), h->PassengerColor);
        if (it != oldColorsList.end()) oldColorsList.erase(it);
        return true;
    });
}

Routine ColorBoosters::ResetPassengerColor() {
    const double end = Time::Now() + kFlashSeconds;
    co_await Until([this, end] {
        // Runs on every poll and before the time test, so a passenger that walked off just before
        // the end is still counted out of the deal.
        NoteLeavers();
        return Time::Now() >= end;
    });
    std::vector<BoosterRules::SlotBus> slots;
    for (int s = 0; s < BusRules::kSlotCount; ++s) {
        WaitPosEx* w = pier.GetWaitPos(s);
        BusEx* bus = w ? w->busEx.Get() : nullptr;
        if (bus && bus->OnboardCount() > 0) slots.push_back({bus->myColor, bus->OnboardCount()});
    }
    const std::vector<int> colors = BoosterRules::ReorderPassengerColors(slots, oldColorsList);
    const std::vector<Handle<PassengerEx>>& queue = pier.Queue();
    for (size_t i = 0; i < queue.size() && i < colors.size(); ++i) {
        PassengerEx* p = queue[i].Get();
        if (!p) continue;
        p->StopFlash();
        p->SetColor(colors[i]);
        p->SetFigureVisible(static_cast<int>(i) < BusRules::kVisibleQueue);
    }
    oldColorsList.clear();
    flashingPassengers.clear();
    passengerColorState = false;
    pier.CheckPassengerOnBoard();
}

// Both routines stop first, so neither can deal colours afterwards. The pier's queue must still
// hold its passengers here, because their flashing is ended through it.
void ColorBoosters::Clear() {
    busRoutine.Stop();
    passengerRoutine.Stop();
    for (const Handle<BusEx>& h : shuffledBuses) {
        if (h) h->StopFlash();
    }
    for (const Handle<PassengerEx>& p : pier.Queue()) {
        if (p) p->StopFlash();
    }
    shuffledBuses.clear();
    busColorPool.clear();
    oldColorsList.clear();
    flashingPassengers.clear();
    busColorState = passengerColorState = false;
}
