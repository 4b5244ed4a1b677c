/*
 * Reads the state of the level to pick a bus and sends it with a simulated tap. Move calls Choose
 * afresh each time, so only the tap count is carried from one move to the next.
 */
#include "support/BusBot.h"

#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/loop/HeadlessDriver.h"

#include <array>
#include <limits>

BusEx* BusBot::Choose() {
    int slot = -1;
    logic.GetEmptyWaitPos(slot, true);
    // slot keeps its -1 when no wait position is free.
    if (slot < 0) return nullptr;
    // Seats each colour already has waiting for it at the pier.
    std::array<int, 10> waiting{};
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        WaitPosEx* w = logic.GetWaitPos(p);
        BusEx* b = w ? w->busEx.Get() : nullptr;
        if (b && b->myColor >= 0 && b->myColor < 10) waiting[b->myColor] += b->OnboardCount();
    }
    const auto& queue = logic.Queue();
    // Gives the queue index of the first passenger of this colour not covered by waiting seats.
    // With a queue of red, red, blue, red and two red seats waiting, the first two use up skip and
    // the answer is 3.
    auto need = [&](int color) {
        int skip = color >= 0 && color < 10 ? waiting[color] : 0;
        for (size_t i = 0; i < queue.size(); ++i) {
            if (!queue[i] || queue[i]->PassengerColor != color) continue;
            if (skip-- <= 0) return static_cast<int>(i);
        }
        return std::numeric_limits<int>::max();
    };
    BusEx* best = nullptr;
    int bestNeed = 0;
    for (const Handle<BusEx>& h : logic.Buses()) {
        BusEx* b = h.Get();
        if (!b || b->waitPosIndex >= 0 || b->move || b->retreat || b->moveToWait || b->bornMove ||
            b->isCageLock || !b->RayCheckWall())
            continue;
        const int n = need(b->myColor);
        // The first usable bus is taken even when its need is the maximum, so an unwanted colour
        // still beats no move. The strict comparison keeps the earlier bus on a tie.
        if (!best || n < bestNeed) {
            best = b;
            bestNeed = n;
        }
    }
    return best;
}

void BusBot::Move() {
    BusEx* bus = Choose();
    GameObject* camera = logic.MainCamera();
    if (!bus || !camera) {
        // Time still passes without a tap, so buses already moving can free the way.
        driver.StepFrame();
        return;
    }
    ++taps;
    driver.Tap(BusServices::WorldToScreenPoint(
        *camera, bus->transform().Position() + glm::vec3(0, 0.5f, 0)));
}
