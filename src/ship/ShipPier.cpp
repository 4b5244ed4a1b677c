/*
 * Runs the ship queue and the wait line as one flow. Ships are created one place back and moved
 * up; a ship that reports itself seated sails, leaves the list when its move ends, and the next
 * one collects the waiting passengers it can seat. List order is sailing order. Two time stamps,
 * one for the last seat promised and one for no slot being free, record which came first for the
 * loss check.
 */
#include "ship/ShipPier.h"

#include "common/GameEnums.h"
#include "common/Utility.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "ship/DestroyAll.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipRoleInstance.h"

#include <algorithm>

ShipPier::ShipPier(const ShipSpriteBook& sprites, std::function<void()> lastShipSailed)
    : sprites(sprites), lastShipSailed(std::move(lastShipSailed)) {}

void ShipPier::SetHolder(GameObject* holder) {
    waitParent = holder;
}

float ShipPier::Offset() const {
    // Clamped because the table has nine entries: skin 12 would use the last one, -7.36, while its
    // template path is still built from 12.
    return skinOffsetX[std::clamp(shipSkin, 0, 8)];
}

void ShipPier::BuildShips(const std::vector<ShipConfig>& configs, int skin) {
    shipSkin = skin;
    const float o = Offset();
    std::string shipPath = "Prefab/Ship/" + std::to_string(shipSkin);
    // A skin without a ship template of its own sails the first one in its own hull colours
    // (the level start has logged the missing template); without it no ship would come at all.
    if (!Resources::Exists(shipPath)) shipPath = "Prefab/Ship/0";
    ShipEx::Links links;
    links.sprites = &sprites;
    links.shipSkin = shipSkin;
    // Both callbacks capture this pier, so it must outlive the ships it creates.
    links.lastSeatPromised = [this] { curBusDataFullTime = Utility::GetCurTimeStampMilli(); };
    links.seated = [this](bool showCupFlag) { OnShipSeated(showCupFlag); };
    for (size_t i = 0; i < configs.size(); ++i) {
        // Each ship starts behind its goal: with skin 0 the second starts at x -14.64 and the
        // closing ShipMove(true) brings it to -7.32. Goals go by position in the list, so a
        // skipped config leaves no gap.
        GameObject* obj = Resources::Instantiate(shipPath, nullptr,
                                                 {o * static_cast<float>(i + 1), 0, busPosY}, {});
        ShipEx* ship = obj ? obj->GetComponent<ShipEx>() : nullptr;
        if (!ship) {
            Log::Error("ShipGameLogic: {} has no ShipEx", shipPath);
            if (obj) GameObject::Destroy(obj);
            continue;
        }
        ship->SetData(configs[i], links);
        ships.emplace_back(ship);
    }
    ShipMove(true);
}

void ShipPier::BuildWaitLine(float boardScale) {
    if (GameObject* holder = waitParent.Get())
        holder->transform().SetLocalScale(glm::vec3(boardScale));
    for (int a = -3; a <= 3; ++a) {
        GameObject* obj = Resources::Instantiate("Prefab/MapNode", waitParent.Get());
        NodeExample* slot = obj ? obj->GetComponent<NodeExample>() : nullptr;
        if (!slot) {
            Log::Error("ShipGameLogic: Prefab/MapNode has no NodeExample");
            return;
        }
        obj->SetName("WaitPos" + std::to_string(a));
        obj->transform().SetPosition({boardScale * a, 0, boardScale - 1});
        // The slot owns its node and `data` points into it, so the node lives as long as the slot
        // does.
        slot->ownedData = std::make_unique<Node>();
        slot->ownedData->waitX = a;
        slot->data = slot->ownedData.get();
        slot->ShowCell();
        slots.emplace_back(slot);
    }
}

void ShipPier::Clear() {
    collectFlagCount = 0;
    waitFull = false;
    DestroyAll(ships);
    DestroyAll(slots);
    waiting.clear();
}

ShipEx* ShipPier::GetCurBusEx() const {
    return ships.empty() ? nullptr : ships.front().Get();
}

ShipEx* ShipPier::NextShip() const {
    return ships.size() < 2 ? nullptr : ships[1].Get();
}

bool ShipPier::LastSeatPromisedFirst() const {
    // -1 stands for no stamp. A promise at 1000 and a full line at 1500 give true; a tie gives
    // false, and so does a line without a stamp, since no positive time is below -1.
    return curBusDataFullTime > 0 && curBusDataFullTime < waitPosDataFullTime;
}

NodeExample* ShipPier::GetWaitPos() {
    for (auto& slot : slots) {
        if (slot && slot->IsEmpty()) return slot.Get();
    }
    waitFull = true;
    waitPosDataFullTime = Utility::GetCurTimeStampMilli();
    return nullptr;
}

void ShipPier::AddShipRoleToWait(ShipRoleInstance* role) {
    for (auto& slot : slots) {
        if (slot && slot->IsEmpty()) {
            slot->ShipRoleInstance = role;
            break;
        }
    }
    // Listed from the tap on, so IsWaiting is already true while the passenger is still walking to
    // its slot.
    waiting.emplace_back(role);
    // Taking the last free slot notes the line full at once.
    GetWaitPos();
}

bool ShipPier::IsWaiting(const ShipRoleInstance* role) const {
    return std::any_of(waiting.begin(), waiting.end(),
                       [role](const Handle<ShipRoleInstance>& h) { return h.Get() == role; });
}

void ShipPier::Forget(ShipRoleInstance* role) {
    const Handle<ShipRoleInstance> h(role);
    waiting.erase(std::remove(waiting.begin(), waiting.end(), h), waiting.end());
}

bool ShipPier::CheckWaitPassenger(ShipEx* ship, bool justCheck) {
    if (!ship) return false;
    // Cleared before the loop, so that a stamp written while passengers are being sent is kept.
    if (!justCheck) curBusDataFullTime = -1;
    bool canGo = false;
    for (auto& slot : slots) {
        if (!slot || !slot->ShipRoleInstance) continue;
        ShipRoleInstance* p = slot->ShipRoleInstance.Get();
        if (!ship->CanOnBoard(p->shipRole)) continue;
        canGo = true;
        if (justCheck) continue;
        // GoToBus reports this passenger to the ship before the next slot is asked, so slots
        // further left come first when seats are short.
        p->GoToBus(ship, true);
        slot->ShipRoleInstance.Reset();
        Forget(p);
        waitPosDataFullTime = -1;
        waitFull = false;
    }
    return canGo;
}

void ShipPier::ShipMove(bool init) {
    const float o = Offset();
    if (init) {
        for (size_t i = 0; i < ships.size(); ++i) {
            if (ShipEx* ship = ships[i].Get()) {
                glm::vec3 t = ship->transform().Position();
                t.x = o * static_cast<float>(i);
                ship->MoveTo(t, nullptr);
            }
        }
        ShipFeedback::PlayClip(AudioType::CarDiDi);
        return;
    }
    if (ships.empty()) return;
    if (ShipEx* pier = ships[0].Get()) {
        glm::vec3 t = pier->transform().Position();
        t.x = ShipLeaveX;
        // The sailing ship stays at the front of the list until this move ends. The handle is read
        // only then, and OnShipLeft does nothing with a null or unlisted ship.
        Handle<ShipEx> h(pier);
        pier->MoveTo(t, [this, h] { OnShipLeft(h.Get()); });
    }
    for (size_t i = 1; i < ships.size(); ++i) {
        if (ShipEx* ship = ships[i].Get()) {
            glm::vec3 t = ship->transform().Position();
            t.x = o * static_cast<float>(i - 1);
            ship->MoveTo(t, nullptr);
        }
    }
    if (ships.size() > 1) ShipFeedback::PlayClip(AudioType::CarGo);
}

void ShipPier::OnShipSeated(bool showCupFlag) {
    if (showCupFlag) collectFlagCount += 1;
    ShipMove(false);
}

void ShipPier::OnShipLeft(ShipEx* ship) {
    auto it = std::find(ships.begin(), ships.end(), Handle<ShipEx>(ship));
    if (!ship || it == ships.end()) return;
    // Taken out before the test below, so that the callback and GetCurBusEx see the queue without
    // the ship that has left.
    ships.erase(it);
    GameObject::Destroy(&ship->gameObject());
    if (ships.empty()) {
        if (lastShipSailed) lastShipSailed();
    } else if (ShipEx* next = ships.front().Get()) {
        CheckWaitPassenger(next, false);
    }
}
