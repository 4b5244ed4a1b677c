/*
 * Keeps a queue of single-bus pieces and lets them out through one timed routine. RayCheck or
 * DelayBornBus starts ReleaseLater, which opens the barrier and then calls BornBus; that creates
 * the bus and stores it in `emerging`, and FixedUpdate drives it out and hands it to the board's
 * bus container. RayCheck refuses once BornBus has set `hasBornBus`, so later releases come
 * through DelayBornBus. SetBoard must have been called before a release, because BornBus does
 * nothing without a board.
 */
#include "bus/TunnelEx.h"

#include "bus/BoardBuilder.h"
#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/PieceRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <string>

namespace {
constexpr const char* kBarrierClip = "Open";
// The digits over the mouth lean toward the camera like the pier's counter.
constexpr float kDigitTilt = 72;
}  // namespace

void TunnelEx::SetBoard(BoardBuilder* b) {
    board = b;
}

void TunnelEx::Awake() {
    GameObject& self = gameObject();
    for (int k = 0; k < 3; ++k) {
        // A ray that isn't found still takes its place as an empty handle, which RayCheck skips.
        rayTrans.emplace_back(self.FindChild("Ray" + std::to_string(k)));
        if (!rayTrans.back()) Log::Error("TunnelEx: {} lacks Ray{}", self.Path(), k);
    }
    leftCount = self.FindChild("LeftCount");
    Spr0 = self.FindChild("LeftCount/0");
    Spr1 = self.FindChild("LeftCount/1");
    if (!Spr0 || !Spr1) Log::Error("TunnelEx: {} lacks its count digits", self.Path());
    if (BusServices::HasAnimation(self, kBarrierClip)) taiGanAnim = &self;
    if (!taiGanAnim) Log::Error("TunnelEx: {} has no barrier animation", self.Path());
}

void TunnelEx::Start() {
    // Laid out by now: turn the digits to face the camera whatever way the tunnel points.
    if (leftCount) leftCount->transform().SetRotation(MathUtil::Euler(kDigitTilt, 0, 0));
}

void TunnelEx::SetData(const BusPiece& piece) {
    tunnelCfg = piece;
    busList.clear();
    // The shorter list sets the count: 3 seat types with 2 colours give 2 buses. Each piece gets
    // one of both, which BornBus relies on when it takes seatTypes.front().
    for (size_t i = 0; i < piece.seatTypes.size() && i < piece.colors.size(); ++i) {
        BusPiece inside;
        inside.seatTypes = {piece.seatTypes[i]};
        inside.colors = {piece.colors[i]};
        busList.push_back(std::move(inside));
    }
    FlushLeftCount();
}

void TunnelEx::FlushLeftCount() {
    const PieceRules::CountDigits d = PieceRules::TunnelCount(BusesInside());
    if (Spr0) {
        BusServices::SetSprite(*Spr0, "Sprite/NumFont/" + std::to_string(d.units));
        if (d.centreUnits) Spr0->transform().SetLocalPosition({0, 0, 0});
    }
    if (Spr1) {
        Spr1->SetActive(d.showTens);
        if (d.showTens) BusServices::SetSprite(*Spr1, "Sprite/NumFont/" + std::to_string(d.tens));
    }
}

void TunnelEx::FixedUpdate() {
    BusEx* bus = emerging.Get();
    if (!bus || !bus->bornMove) return;
    const float dt = Time::FixedDeltaTime();
    bus->bornMoveTime += dt;
    Transform& t = bus->transform();
    // Float steps of 0.02 s add up a hair short of 0.15 s.
    if (bus->bornMoveTime >= kBornSeconds - 1e-4f) {
        // Placed exactly, since whole steps miss the distance: at 0.02 s a step covers 0.594, so
        // seven reach 4.158 and an eighth would overshoot to 4.752. The end is a local position,
        // so it has to be set before the parent changes.
        t.SetLocalPosition(bus->bornMoveEnd);
        bus->bornMove = false;
        emerging.Reset();
        if (BoardBuilder* b = board.Get(); b && b->BusParent())
            bus->gameObject().SetParent(b->BusParent(), true);
        return;
    }
    glm::vec3 p = t.LocalPosition();
    p.z += kBornDistance * kBornSpeedFactor * dt;
    t.SetLocalPosition(p);
}

bool TunnelEx::RayCheck() {
    // A release on its way counts as a bus out: a second one would put two buses on one spot.
    if (hasBornBus || Releasing()) return false;
    for (const Handle<GameObject>& ray : rayTrans) {
        if (!ray) continue;
        const Transform& t = ray->transform();
        glm::vec3 origin = t.Position();
        origin.y = 0.5f;
        BusServices::RayHit hit;
        if (!BusServices::Raycast(origin, t.Forward(), kExitRayLength, hit)) continue;
        // Only objects with lower-case "bus" in their name close the exit. Buses named by BornBus
        // match, as their names end in "_bus0", "_bus1" and so on.
        if (hit.object && hit.object->Name().find("bus") != std::string::npos) return false;
    }
    DelayBornBus();
    return true;
}

void TunnelEx::DelayBornBus() {
    if (Releasing()) return;
    releasing = StartRoutine(ReleaseLater());
}

Routine TunnelEx::ReleaseLater() {
    if (busList.empty()) co_return;
    const float length = taiGanAnim ? BusServices::PlayAnimation(*taiGanAnim, kBarrierClip) : 0;
    // Without a barrier animation the length is 0, so the bus still comes out, with no delay.
    co_await WaitSeconds(length / 2);
    BornBus();
}

void TunnelEx::BornBus() {
    BoardBuilder* b = board.Get();
    if (busList.empty() || !b) return;
    hasBornBus = true;
    // A copy, because the erase on the next line would leave a reference to the front element
    // dangling.
    const BusPiece config = busList.front();
    busList.erase(busList.begin());
    GameObject* obj = b->InstantiateBus(config.seatTypes.front(), &gameObject());
    if (obj) {
        obj->SetName(gameObject().Name() + "_bus" + std::to_string(bornCount));
        obj->transform().SetLocalPosition({0, 0, 0});
        obj->transform().SetLocalRotation({1, 0, 0, 0});
        if (BusEx* bus = b->AddBusToGameLogic(*obj, config)) {
            bus->SetBusBornMove();
            bus->tEx = this;
            emerging = bus;
        }
    }
    ++bornCount;
    FlushLeftCount();
}
